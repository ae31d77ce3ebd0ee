// UTF-16 conversion, simple lower-casing and ANSI codes: what the account number is made of.
#include "platform/text/text_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

using namespace std::string_literals;

TEST(ToUtf16, ConvertsUtf8AndReplacesWhatIsNot) {
  struct Case {
    std::string utf8;
    std::u16string units;
  };
  const Case cases[] = {
      {"", u""},
      {"abc@example.com", u"abc@example.com"},
      {"J\xC3\xB6rg \xE2\x82\xAC", u"J\u00F6rg \u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},  // beyond U+FFFF: a surrogate pair
      {"a\xFF" "b", u"a\uFFFD" "b"},         // a stray byte
      {"\xC3", u"\uFFFD"},                   // a sequence cut off at the end
      {"a\0b"s, u"a\0b"s},                   // a NUL is a character like any other
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf16(c.utf8), c.units) << "from \"" << c.utf8 << "\"";
  }
}

TEST(LowerCase, MapsEachCharacterOnItsOwn) {
  struct Case {
    std::u16string text;
    std::u16string lower;
  };
  const Case cases[] = {
      {u"", u""},
      {u"ABC@Example.COM", u"abc@example.com"},
      {u"@AZ[`az{", u"@az[`az{"},                  // both ends of A to Z, and their neighbours
      {u"\u00C4\u00D6\u00DC", u"\u00E4\u00F6\u00FC"},
      {u"\u03A3\u0391", u"\u03C3\u03B1"},            // final sigma is not special
      {u"\u00DF", u"\u00DF"},                        // no lower-case change, and no expansion
      {u"\U00010400", u"\U00010428"},                // Deseret: a pair lower-cased as one
      {u"A\xD801" "B"s, u"a\xD801" "b"s},            // a lone high surrogate stays
      {u"\xDC00\xD800"s, u"\xDC00\xD800"s},          // pairs in the wrong order stay
      {u"1 2\t!"s, u"1 2\t!"s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LowerCase(c.text), c.lower);
  }
  // Dotted capital I: case tables differ (GLib gives 'i', Wine's tables keep it as it is), but
  // a simple mapping never expands it into 'i' and a combining dot.
  const std::u16string dotted = LowerCase(u"\u0130");
  EXPECT_TRUE(dotted == u"i" || dotted == u"\u0130") << "got " << dotted.size() << " units";
}

TEST(AnsiCode, GivesTheWindows1252Code) {
  struct Case {
    char16_t unit;
    int code;
  };
  const Case cases[] = {
      {u'\0', 0},     {u'a', 97},      {u' ', 32},     {u'~', 126},
      {0x7F, 127},
      {0x20AC, 128},  // euro sign
      {0x2022, 149},  // bullet
      {0x0178, 159},  // capital Y with diaeresis
      {0x00A0, 160},
      {0x00E9, 233},  // e acute: positive, as the 16-bit code of one byte
      {0x00FF, 255},
      {0x4E00, 63},   // CJK: no such character, '?'
      {0xD83D, 63},   // lone surrogates are no characters at all
      {0xDE00, 63},
      {0xFFFD, 63},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiCode(c.unit), c.code) << "unit U+" << std::hex << int{c.unit};
  }
}

}  // namespace
}  // namespace kestrova
