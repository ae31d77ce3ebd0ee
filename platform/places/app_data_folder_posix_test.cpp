// AppDataFolder on Linux: the application-data folder of the Wine prefix, as the caller's
// buffer holds it once written the way the shell's query writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/folder.h"
#include "platform/places/app_data_folder.h"
#include "testing/scoped_environment_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TestFolder;

constexpr char kUser[] = "kestrova-tester";

std::string UserReg(std::string_view escaped_app_data) {
  return "WINE REGISTRY Version 2\n\n#arch=win64\n\n"
         "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
         "1797116801\n#time=1dd8a8d72cd134c\n\"AppData\"=\"" +
         std::string(escaped_app_data) + "\"\n";
}

// A bare prefix in a test folder, for a user whose name is known.
class PrefixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeFolder("prefix/dosdevices");
    folder_.MakeFolder("prefix/drive_c");
    fs::create_directory_symlink("../drive_c", folder_.path() / "prefix/dosdevices/c:");
  }

  std::string Prefix() const { return (folder_.path() / "prefix").string(); }

  // The shell's query on a fresh buffer of 255 spaces, as the program starts it.
  std::string Query() const {
    std::string buffer(255, ' ');
    WriteAppDataBuffer(AppDataFolder(Prefix()), buffer);
    return buffer;
  }

  TestFolder folder_;
  ScopedEnvironment user_{"USER", kUser};
};

// What the buffer holds after the query wrote `path`: the path, a NUL, the old spaces.
std::string Written(std::string_view path) {
  std::string buffer(path);
  buffer += '\0';
  buffer.resize(255, ' ');
  return buffer;
}

TEST_F(PrefixTest, TakesTheRegistryValue) {
  folder_.WriteFile("prefix/user.reg", UserReg("C:\\\\users\\\\alice\\\\AppData\\\\Roaming"));
  std::string buffer = Query();
  EXPECT_EQ(buffer, Written("C:\\users\\alice\\AppData\\Roaming"));
  EXPECT_EQ(TrimAtNull(buffer), "C:\\users\\alice\\AppData\\Roaming");
}

TEST_F(PrefixTest, DecodesEscapedUserNames) {
  folder_.WriteFile("prefix/user.reg", UserReg("C:\\\\users\\\\Jos\\xe9\\\\AppData\\\\Roaming"));
  EXPECT_EQ(Query(), Written("C:\\users\\Jos\xC3\xA9\\AppData\\Roaming"));
}

TEST_F(PrefixTest, LongPathGrowsTheBufferInsteadOfBeingCut) {
  const std::string user(300, 'u');
  folder_.WriteFile("prefix/user.reg", UserReg("C:\\\\users\\\\" + user + "\\\\AppData"));
  const std::string expected = "C:\\users\\" + user + "\\AppData";
  std::string buffer = Query();
  EXPECT_EQ(buffer.size(), expected.size() + 1) << "the path and its NUL, nothing more";
  EXPECT_EQ(TrimAtNull(buffer), expected);
}

TEST_F(PrefixTest, WithoutUsableRegistryFallsBackToTheUsersFolder) {
  folder_.MakeFolder(std::string("prefix/drive_c/users/") + kUser + "/AppData/Roaming");
  const std::string expected = std::string("C:\\users\\") + kUser + "\\AppData\\Roaming";
  EXPECT_EQ(Query(), Written(expected)) << "no user.reg";

  for (const char* unusable : {"%APPDATA%", "", "relative\\\\folder", "C:\\\\a\\0b"}) {
    folder_.WriteFile("prefix/user.reg", UserReg(unusable));
    EXPECT_EQ(Query(), Written(expected)) << unusable;
  }
  folder_.WriteFile("prefix/user.reg", "WINE REGISTRY Version 2\n\"AppData\"=\"C:\\\\");
  EXPECT_EQ(Query(), Written(expected)) << "cut off";
}

TEST_F(PrefixTest, LeavesTheBufferAloneWhenNoFolderIsKnown) {
  EXPECT_EQ(Query(), std::string(255, ' ')) << "no user.reg, no users folder";

  // A user name that is not one plain folder name is never put into the path.
  folder_.MakeFolder("prefix/drive_c/etc/AppData/Roaming");
  ScopedEnvironment sneaky("USER", "../etc");
  EXPECT_EQ(Query(), std::string(255, ' '));
}

TEST_F(PrefixTest, ResultLeadsToTheRealFolder) {
  folder_.MakeFolder("prefix/drive_c/users/Alice/AppData/Roaming/Microsoft/MSN Messenger/999494");
  folder_.WriteFile("prefix/user.reg", UserReg("C:\\\\users\\\\alice\\\\AppData\\\\Roaming"));
  std::string path = Query();
  TrimAtNull(path);
  const FolderPath account = FolderIn(Prefix(), path + "\\Microsoft\\MSN Messenger\\999494\\");
  EXPECT_EQ(account.host, fs::canonical(folder_.path() / "prefix/drive_c").string() +
                              "/users/Alice/AppData/Roaming/Microsoft/MSN Messenger/999494/")
      << "through the registry's spelling of Alice's folder";
}

// The local folder comes from its own value of the same key, by the same rules, and falls back
// to the user's own local folder the same way.
TEST_F(PrefixTest, LocalAppDataIsReadAsAppDataIs) {
  const std::string both =
      UserReg("C:\\\\users\\\\alice\\\\AppData\\\\Roaming") +
      "\"local appdata\"=\"C:\\\\users\\\\Jos\\xe9\\\\AppData\\\\Local\"\n";
  folder_.WriteFile("prefix/user.reg", both);
  EXPECT_EQ(LocalAppDataFolder(Prefix()), "C:\\users\\Jos\xC3\xA9\\AppData\\Local");
  EXPECT_EQ(AppDataFolder(Prefix()), "C:\\users\\alice\\AppData\\Roaming");

  folder_.WriteFile("prefix/user.reg", UserReg("C:\\\\users\\\\alice\\\\AppData"));
  EXPECT_EQ(LocalAppDataFolder(Prefix()), std::nullopt) << "no value, no folder";
  folder_.MakeFolder(std::string("prefix/drive_c/users/") + kUser + "/AppData/Local");
  EXPECT_EQ(LocalAppDataFolder(Prefix()),
            std::string("C:\\users\\") + kUser + "\\AppData\\Local");
}

TEST(AppDataFolder, NoPrefixLeavesTheBufferAlone) {
  TestFolder folder;
  folder.WriteFile("file");
  for (const std::string& missing :
       {std::string(), (folder.path() / "nowhere").string(), (folder.path() / "file").string()}) {
    std::string buffer(255, ' ');
    WriteAppDataBuffer(AppDataFolder(missing), buffer);
    EXPECT_EQ(buffer, std::string(255, ' ')) << missing;
  }
}

}  // namespace
}  // namespace kestrova
