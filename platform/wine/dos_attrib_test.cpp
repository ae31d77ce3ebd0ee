// ParseDosAttrib on the DOSATTRIB texts that Wine and Samba write, and on rubbish.
#include "platform/wine/dos_attrib.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {
namespace {

using namespace std::string_literals;

TEST(ParseDosAttrib, ReadsTheLeadingHexNumber) {
  struct Case {
    std::string value;
    std::optional<unsigned> attributes;  // none: rubbish
  };
  const Case cases[] = {
      {"0x2", 2},
      {"0x4", 4},
      {"0x6", 6},
      {"0X20", 0x20},
      {"0x00000002", 2},
      {"0x2\0\x01\x02\xff"s, 2},  // Samba's text, then its binary record
      {"0x6g", 6},
      {"0xffffffff", 0xFFFFFFFF},
      {"0x100000000", std::nullopt},  // too big for the attribute word: rubbish
      {"0x", std::nullopt},
      {"0xg", std::nullopt},
      {"2", std::nullopt},
      {"x2", std::nullopt},
      {"", std::nullopt},
      {"\x02\0\0\0"s, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDosAttrib(c.value), c.attributes) << "\"" << c.value << "\"";
  }
  // Reads only the view it is given, not the digits that lie after it in memory.
  const std::string longer = "0x23";
  EXPECT_EQ(ParseDosAttrib(std::string_view(longer).substr(0, 3)), 2u);
  EXPECT_EQ(ParseDosAttrib(std::string_view(longer).substr(0, 2)), std::nullopt);
}

}  // namespace
}  // namespace kestrova
