// ParseUserRegShellFolder on user.reg texts as Wine writes them, and on broken ones.
#include "platform/wine/registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrova {
namespace {

using namespace std::string_literals;

// The start of a user.reg as Wine 8 writes it, up to the key that holds AppData.
const std::string kWineHeader =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
    "1797116801\n"
    "#time=1dd8a8d72cd134c\n"
    "\"Administrative Tools\"=\"C:\\\\users\\\\root\\\\AppData\\\\Roaming\\\\Microsoft\\\\Windows"
    "\\\\Start Menu\\\\Programs\\\\Administrative Tools\"\n";

const std::string kUserShellFolders =
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\User Shell Folders] "
    "1797116801\n"
    "#time=1dd8a8d72cd0e74\n"
    "\"AppData\"=str(2):\"%USERPROFILE%\\\\AppData\\\\Roaming\"\n";

TEST(ParseUserRegShellFolder, ReadsWhatWineWrites) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> app_data;
  };
  const Case cases[] = {
      {"a stock prefix",
       kWineHeader + "\"AppData\"=\"C:\\\\users\\\\root\\\\AppData\\\\Roaming\"\n"
                     "\"Cache\"=\"C:\\\\users\\\\root\\\\AppData\\\\Local\"\n\n" +
           kUserShellFolders,
       "C:\\users\\root\\AppData\\Roaming"},
      {"non-ASCII as Wine escapes it: four digits before a hex digit, a surrogate pair",
       kWineHeader + "\"AppData\"=\"C:\\\\users\\\\Jos\\xe9\\x20aca\\xd83d\\xde001\\\\AppData\"\n",
       "C:\\users\\Jos\xC3\xA9\xE2\x82\xAC" "a\xF0\x9F\x98\x80" "1\\AppData"},
      {"raw UTF-8", kWineHeader + "\"AppData\"=\"C:\\\\users\\\\J\xC3\xB6rg\"\n",
       "C:\\users\\J\xC3\xB6rg"},
      {"CRLF line ends",
       "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\r\n"
       "\"AppData\"=\"C:\\\\x\"\r\n",
       "C:\\x"},
      {"key and value names in another letter case",
       "[software\\\\microsoft\\\\windows\\\\currentversion\\\\explorer\\\\SHELL FOLDERS] 1\n"
       "\"APPDATA\"=\"C:\\\\x\"\n",
       "C:\\x"},
      {"quote, C and octal escapes",
       kWineHeader + "\"AppData\"=\"C:\\\\a\\\"b\\tc\\0d\\101\"\n", "C:\\a\"b\tc\0dA"s},
      {"a lone surrogate", kWineHeader + "\"AppData\"=\"C:\\\\\\xd83dx\"\n",
       "C:\\\xEF\xBF\xBDx"},
      {"the last of two values",
       kWineHeader + "\"AppData\"=\"C:\\\\one\"\n\"AppData\"=\"C:\\\\two\"\n", "C:\\two"},
      {"a later key does not replace it",
       kWineHeader + "\"AppData\"=\"C:\\\\right\"\n\n[Environment] 1\n\"AppData\"=\"C:\\\\no\"\n",
       "C:\\right"},
      {"only the expandable User Shell Folders value", kUserShellFolders, std::nullopt},
      {"no such value",
       kWineHeader + "\"Local AppData\"=\"C:\\\\x\"\n\"AppDataX\"=\"C:\\\\y\"\n", std::nullopt},
      {"the value in a sub-key",
       "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders\\\\Sub] "
       "1\n\"AppData\"=\"C:\\\\x\"\n",
       std::nullopt},
      {"not a plain string", kWineHeader + "\"AppData\"=hex:43,3a,5c\n", std::nullopt},
      {"cut off", kWineHeader + "\"AppData\"=\"C:\\\\users", std::nullopt},
      {"cut off after a backslash", kWineHeader + "\"AppData\"=\"C:\\", std::nullopt},
      {"rubbish after the value", kWineHeader + "\"AppData\"=\"C:\\\\x\" rubbish\n",
       std::nullopt},
      {"empty", "", std::nullopt},
      {"not a registry file", "\x7F" "ELF\x02\x01\x01\0\0\0["s, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseUserRegShellFolder(c.text, "AppData"), c.app_data) << c.what;
  }
}

}  // namespace
}  // namespace kestrova
