// HostPath and the folders built on it: Windows drive paths mapped through a prefix's
// dosdevices links.
#include "platform/wine/drives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/folder.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::TestFolder;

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
    prefix_ = (folder_.path() / "prefix").string();
    drive_c_ = fs::canonical(folder_.path() / "prefix/drive_c").string();
  }

  TestFolder folder_;
  std::string prefix_;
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
    EXPECT_EQ(HostPath(prefix_, c.windows), drive_c_ + c.host) << c.windows;
  }
  EXPECT_EQ(HostPath(prefix_, "Z:\\tmp\\"), "/tmp/");
  EXPECT_EQ(HostPath(prefix_, "z:\\"), "/");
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
    EXPECT_EQ(HostPath(prefix_, text), std::nullopt) << text;
  }
  EXPECT_EQ(HostPath("", "C:\\users"), std::nullopt) << "no prefix";
}

// A sub-folder is found whatever its letter case, as Wine finds it; one that is not there
// keeps the name asked for.
TEST_F(HostPathTest, SubFoldersIgnoreLetterCase) {
  const FolderPath users = FolderIn(prefix_, "C:\\users\\");
  const FolderPath alice = SubFolder(users, "ALICE");
  EXPECT_EQ(alice.host, drive_c_ + "/users/Alice/");
  EXPECT_EQ(SubFolder(alice, "Winks3").host, drive_c_ + "/users/Alice/Winks3/");
  EXPECT_EQ(SubFolder(FolderIn(prefix_, "   \\"), "Winks3").host, "") << "no folder, no host";
}

}  // namespace
}  // namespace kestrova
