// The wildcard matcher: Windows long-name rules with only '*' and '?' special.
#include "platform/text/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

struct Case {
  std::string_view pattern;
  std::string_view name;
  bool matches;
};

TEST(WildcardMatch, FollowsTheLongNameRules) {
  const Case cases[] = {
      {"*.dat", "wink.dat", true},
      {"*.dat", "WINK.DAT", true},
      {"*.DAT", "x.dat", true},
      {"*.dat", ".dat", true},  // the star may be empty
      {"*.dat", "a.data", false},  // no 8.3 short names: the long name must end in ".dat"
      {"*.dat", "b.dat2", false},
      {"*.dat", "dat", false},
      {"*.dat", "x.dat.bak", false},
      {"*.dat", "x.d.dat", true},
      {"*", "", true},
      {"*", "anything at all", true},
      {"", "", true},
      {"", "a", false},
      {"a", "", false},
      {"?", "", false},
      {"?", "a", true},
      {"?", "ab", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"**", "x", true},
      {"*?", "", false},
      {"*a*", "bab", true},
      {"*a*", "bbb", false},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},
      {"[ab].dat", "[ab].dat", true},  // brackets are ordinary characters
      {"[ab].dat", "a.dat", false},
      {"a\\b", "a\\b", true},           // and so is the backslash
      {"a\\*", "a\\x", true},
      {".", ".", true},
      {"*.*", "..", true},
      {"*.*", "noext", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches)
        << "pattern \"" << c.pattern << "\", name \"" << c.name << "\"";
  }
}

TEST(WildcardMatch, IgnoresCaseBeyondAscii) {
  const Case cases[] = {
      {"\xC3\x84*.dat", "\xC3\xA4rger.DAT", true},        // Ä matches ä
      {"*\xCE\xA3", "\xCF\x83\xCF\x83\xCF\x83", true},     // Σ matches σ
      {"\xC3\xA9.dat", "e.dat", false},                    // é is not e
      {"?.dat", "\xC3\xA9.dat", true},                     // '?' takes a two-byte character
      {"?.dat", "\xF0\x9F\x98\x80.dat", true},             // and a character beyond U+FFFF
      {"??.dat", "\xF0\x9F\x98\x80.dat", false},
      {"\xF0\x90\x90\x80*", "\xF0\x90\x90\xA8x", true},    // Deseret capital and small letter
      {"*.dat", "\xE6\x97\xA5\xE6\x9C\xAC.DAT", true},     // an ASCII pattern, a CJK name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches)
        << "pattern \"" << c.pattern << "\", name \"" << c.name << "\"";
  }
}

TEST(WildcardMatch, KeepsBytesThatAreNotUtf8Apart) {
  // Names on a Linux disk need not be UTF-8. Two different stray bytes must not match each
  // other, though each matches itself, '?' and '*'.
  const Case cases[] = {
      {"caf\xE9.dat", "caf\xE9.dat", true},
      {"caf\xE9.dat", "caf\xE8.dat", false},
      {"caf\xE9.dat", "caf\xEF\xBF\xBD.dat", false},  // nor the replacement character
      {"caf?.dat", "caf\xE9.dat", true},
      {"*.dat", "\xFF\xFE.dat", true},
      {"\xC3", "\xC3\xA9", false},  // a cut-off sequence is not the character it starts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches)
        << "pattern \"" << c.pattern << "\", name \"" << c.name << "\"";
  }
}

TEST(WildcardMatch, StaysLinearOnPathologicalPatterns) {
  // A matcher that backtracks into every star tries about (4000 choose 40) ways here and
  // would never finish; the greedy one is done in milliseconds.
  std::string pattern;
  for (int i = 0; i < 40; ++i) pattern += "*a";
  const std::string no_b = std::string(4000, 'a');
  EXPECT_FALSE(WildcardMatch(pattern + "*b", no_b));
  EXPECT_TRUE(WildcardMatch(pattern + "*b", no_b + "b"));
  EXPECT_FALSE(WildcardMatch(pattern + "*b", std::string(39, 'a') + "b"));

  // The same through the path that lower-cases non-ASCII text.
  std::string wide_pattern;
  for (int i = 0; i < 40; ++i) wide_pattern += "*\xC3\x84";
  std::string wide_name;
  for (int i = 0; i < 4000; ++i) wide_name += "\xC3\xA4";
  EXPECT_FALSE(WildcardMatch(wide_pattern + "*b", wide_name));
  EXPECT_TRUE(WildcardMatch(wide_pattern + "*b", wide_name + "B"));
}

}  // namespace
}  // namespace kestrova
