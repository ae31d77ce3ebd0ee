// The Messenger data folder as found in a Wine prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "account/account_folders.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

// Points WINEPREFIX at `prefix` for the life of the object.
class ScopedPrefix {
 public:
  explicit ScopedPrefix(const fs::path& prefix) {
    if (const char* old = std::getenv("WINEPREFIX")) old_ = old;
    setenv("WINEPREFIX", prefix.c_str(), 1);
  }
  ~ScopedPrefix() { setenv("WINEPREFIX", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(LoadMessengerPath, AppendsTheMessengerFolderToAppDataWithNothingLeftOfTheBuffer) {
  testing::TestFolder prefix;
  prefix.MakeFolder("drive_c/users/alice/AppData/Roaming");
  prefix.MakeFolder("dosdevices");
  fs::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
  prefix.WriteFile("user.reg",
                   "WINE REGISTRY Version 2\n"
                   "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell "
                   "Folders] 1700000000\n"
                   "\"AppData\"=\"C:\\\\users\\\\alice\\\\AppData\\\\Roaming\"\n");
  ScopedPrefix scoped(prefix.path());

  AccountFolders folders;
  folders.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders.sMessengerPath, "C:\\users\\alice\\AppData\\Roaming\\Microsoft\\MSN Messenger\\");
}

TEST(LoadMessengerPath, WithoutAPrefixTheBufferStaysAndNothingIsFound) {
  testing::TestFolder parent;
  ScopedPrefix scoped(parent.path() / "no-such-prefix");

  AccountFolders folders;
  folders.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders.sMessengerPath, std::string(255, ' ') + "\\Microsoft\\MSN Messenger\\");
  std::error_code error;
  EXPECT_FALSE(folders.FindAccountFolder("abc", error));
  EXPECT_FALSE(error);
}

}  // namespace
}  // namespace kestrova
