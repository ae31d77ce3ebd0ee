// TrimAtNull: the text up to its first NUL, in the caller's variable and the result alike.
#include "platform/places/app_data_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

using namespace std::string_literals;

TEST(TrimAtNull, CutsJustBeforeTheFirstNul) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  const Case cases[] = {
      {""s, ""s},
      {"C:\\Users\\u\\AppData\\Roaming"s, "C:\\Users\\u\\AppData\\Roaming"s},
      {"C:\\x\0   "s, "C:\\x"s},                 // a filled buffer: path, NUL, leftovers
      {"\0abc"s, ""s},                            // NUL first: nothing left
      {"abc\0"s, "abc"s},                         // NUL last
      {"a\0b\0c"s, "a"s},                         // only the first NUL counts
      {std::string(255, ' '), std::string(255, ' ')},  // a buffer left untouched keeps its spaces
      {"caf\xC3\xA9\0x"s, "caf\xC3\xA9"s},        // UTF-8 before the NUL is kept whole
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    std::string& result = TrimAtNull(text);
    EXPECT_EQ(text, c.trimmed) << "from \"" << c.text << "\"";
    EXPECT_EQ(&result, &text) << "returns the caller's own variable";
  }
}

}  // namespace
}  // namespace kestrova
