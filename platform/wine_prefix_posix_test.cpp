// The Wine prefix readers: user.reg's AppData value, the DOSATTRIB text, the prefix folder and
// the drive-letter mapping.
#include "platform/wine_prefix_posix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scoped_environment_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ScopedEnvironment;
using testing::TestFolder;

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

TEST(ParseUserRegAppData, ReadsWhatWineWrites) {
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
    EXPECT_EQ(ParseUserRegAppData(c.text), c.app_data) << c.what;
  }
}

TEST(ParseDosAttrib, ReadsTheLeadingHexNumber) {
  struct Case {
    std::string value;
    unsigned attributes;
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
      {"0x100000000", 0},  // too big for the attribute word: rubbish
      {"0x", 0},
      {"0xg", 0},
      {"2", 0},
      {"x2", 0},
      {"", 0},
      {"\x02\0\0\0"s, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDosAttrib(c.value), c.attributes) << "\"" << c.value << "\"";
  }
  // Reads only the view it is given, not the digits that lie after it in memory.
  const std::string longer = "0x23";
  EXPECT_EQ(ParseDosAttrib(std::string_view(longer).substr(0, 3)), 2u);
  EXPECT_EQ(ParseDosAttrib(std::string_view(longer).substr(0, 2)), 0u);
}

TEST(WinePrefix, IsWineprefixElseDotWineInHome) {
  ScopedEnvironment home("HOME", "/home/alice");
  {
    ScopedEnvironment prefix("WINEPREFIX", "/srv/prefixes/messenger");
    EXPECT_EQ(WinePrefix(), "/srv/prefixes/messenger");
  }
  {
    ScopedEnvironment prefix("WINEPREFIX", "");
    EXPECT_EQ(WinePrefix(), "/home/alice/.wine");
  }
  {
    ScopedEnvironment prefix("WINEPREFIX", nullptr);
    EXPECT_EQ(WinePrefix(), "/home/alice/.wine");
  }
}

// A prefix of its own: c: to drive_c, d: to a folder that is not there, z: to the root.
class HostPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeFolder("prefix/dosdevices");
    folder_.MakeFolder("prefix/drive_c/users/Alice/AppData/Roaming");
    folder_.MakeFolder("prefix/drive_c/Dup");
    folder_.MakeFolder("prefix/drive_c/dup");
    fs::create_directory_symlink("../drive_c", folder_.path() / "prefix/dosdevices/c:");
    fs::create_directory_symlink(folder_.path() / "absent",
                                 folder_.path() / "prefix/dosdevices/d:");
    fs::create_directory_symlink("/", folder_.path() / "prefix/dosdevices/z:");
    prefix_.emplace("WINEPREFIX", (folder_.path() / "prefix").c_str());
    drive_c_ = fs::canonical(folder_.path() / "prefix/drive_c").string();
  }

  TestFolder folder_;
  std::optional<ScopedEnvironment> prefix_;
  std::string drive_c_;
};

TEST_F(HostPathTest, MapsDrivePathsThroughDosdevices) {
  struct Case {
    std::string windows;
    std::string host;  // after the real path of drive_c
  };
  const Case cases[] = {
      {"C:\\", "/"},
      {"C:\\users", "/users"},
      {"c:\\USERS\\alice\\appdata\\ROAMING\\", "/users/Alice/AppData/Roaming/"},
      {"C:\\users\\Alice\\AppData\\Roaming\\Microsoft\\MSN Messenger\\",
       "/users/Alice/AppData/Roaming/Microsoft/MSN Messenger/"},  // missing parts keep spelling
      {"C:/users/Alice", "/users/Alice"},
      {"C:\\users\\\\.\\Alice\\..\\Alice", "/users/Alice"},
      {"C:\\..\\..\\etc", "/etc"},  // never above the drive's root
      {"C:\\Dup", "/Dup"},          // the exact name wins over one that differs in case
      {"C:\\dup", "/dup"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostPath(c.windows), drive_c_ + c.host) << c.windows;
  }
  EXPECT_EQ(HostPath("Z:\\tmp\\"), "/tmp/");
  EXPECT_EQ(HostPath("z:\\"), "/");
}

TEST_F(HostPathTest, RefusesWhatIsNoDrivePath) {
  const std::string not_drive_paths[] = {
      "",
      "C:",
      "C:users",
      "1:\\x",
      "\\\\server\\share\\x",
      "\\users\\x",
      std::string(255, ' ') + "\\Microsoft\\MSN Messenger\\",
      "D:\\x",  // the drive's link leads nowhere
      "Q:\\x",  // no such drive
      "C:\\us*rs\\x",
      "C:\\users?\\x",
      "C:\\users\0\\..\\x"s,
  };
  for (const std::string& text : not_drive_paths) {
    EXPECT_EQ(HostPath(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace kestrova
