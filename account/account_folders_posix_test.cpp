// The Messenger data folder as found in a Wine prefix, and the account looked up in every
// prefix of a fake home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/account_folders.h"
#include "account/account_number.h"
#include "platform/file_listing.h"
#include "testing/scoped_environment_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;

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
  testing::ScopedEnvironment scoped("WINEPREFIX", prefix.path().c_str());

  AccountFolders folders;
  folders.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders.sMessengerPath(),
            "C:\\users\\alice\\AppData\\Roaming\\Microsoft\\MSN Messenger\\");
}

TEST(LoadMessengerPath, WithoutAPrefixTheBufferStaysAndNothingIsFound) {
  testing::TestFolder parent;
  testing::ScopedEnvironment scoped("WINEPREFIX", (parent.path() / "no-such-prefix").c_str());

  AccountFolders folders;
  folders.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders.sMessengerPath(), std::string(255, ' ') + "\\Microsoft\\MSN Messenger\\");
  std::error_code error;
  EXPECT_FALSE(folders.FindAccountFolder("abc", error));
  EXPECT_FALSE(error);
}


// A fake home without WINEPREFIX, whose prefixes Kestrova must find for itself.
class PrefixSearchLookupTest : public ::testing::Test {
 protected:
  // A prefix as Wine leaves one, whose application data is C:\users\ana\AppData\Roaming;
  // gives its folder.
  std::string MakePrefix(const std::string& relative) const {
    home_.WriteFile(relative + "/system.reg");
    home_.WriteFile(relative + "/user.reg",
                    "WINE REGISTRY Version 2\n"
                    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell "
                    "Folders] 1700000000\n"
                    "\"AppData\"=\"C:\\\\users\\\\ana\\\\AppData\\\\Roaming\"\n");
    home_.MakeFolder(relative + "/drive_c/users/ana/AppData/Roaming/Microsoft/MSN Messenger");
    home_.MakeFolder(relative + "/dosdevices");
    fs::create_directory_symlink("../drive_c", home_.path() / relative / "dosdevices/c:");
    return (home_.path() / relative).string();
  }
  // Gives the prefix an account folder for `sign_in_name`, holding a file named `marker`.
  void AddAccount(const std::string& relative, std::string_view sign_in_name,
                  const std::string& marker) const {
    home_.WriteFile(relative + "/drive_c/users/ana/AppData/Roaming/Microsoft/MSN Messenger/" +
                    AccountFolderName(CalcMSNID(sign_in_name)) + "/" + marker);
  }
  // The names in the account folder that the last lookup found, listed through the prefix
  // that it chose.
  std::vector<std::string> AccountListing() const {
    std::vector<std::string> names;
    FileListing listing;
    for (ListResult entry = listing.ListFirst(folders_.sAccountPath(), 0); !entry.name.empty();
         entry = listing.ListNext()) {
      names.push_back(entry.name);
    }
    return names;
  }
  bool Find(std::string_view sign_in_name) {
    std::error_code error;
    const bool found = folders_.FindAccountFolder(sign_in_name, error);
    EXPECT_FALSE(error) << error.message();
    return found;
  }

  testing::TestFolder home_;
  testing::ScopedEnvironment home_variable_{"HOME", home_.path().c_str()};
  testing::ScopedEnvironment wine_prefix_{"WINEPREFIX", nullptr};
  testing::ScopedEnvironment data_home_{"XDG_DATA_HOME", nullptr};
  testing::ScopedEnvironment config_home_{"XDG_CONFIG_HOME", nullptr};
  AccountFolders folders_;
};

TEST_F(PrefixSearchLookupTest, TheFirstPrefixHoldingTheAccountWins) {
  MakePrefix(".wine");
  AddAccount(".wine", "ana@example.com", "in-dot-wine");
  MakePrefix(".local/share/bottles/bottles/Messenger");
  AddAccount(".local/share/bottles/bottles/Messenger", "ana@example.com", "in-bottles");
  AddAccount(".local/share/bottles/bottles/Messenger", "bo@example.com", "bo-in-bottles");
  MakePrefix(".PlayOnLinux/wineprefix/MSN");
  AddAccount(".PlayOnLinux/wineprefix/MSN", "cy@example.com", "cy-in-playonlinux");
  // A broken prefix (no user.reg) is no prefix, whatever it holds.
  home_.MakeFolder(".cxoffice/broken");
  AddAccount(".cxoffice/broken", "di@example.com", "di-in-crossover");
  folders_.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders_.sMessengerPath(),
            "C:\\users\\ana\\AppData\\Roaming\\Microsoft\\MSN Messenger\\");

  struct Case {
    const char* sign_in_name;
    std::vector<std::string> listing;
  };
  const Case cases[] = {{"ana@example.com", {"in-dot-wine"}},
                        {"bo@example.com", {"bo-in-bottles"}},
                        {"cy@example.com", {"cy-in-playonlinux"}},
                        {"ANA@example.com", {"in-dot-wine"}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Find(c.sign_in_name)) << c.sign_in_name;
    EXPECT_EQ(folders_.sAccountPath(), folders_.sMessengerPath() +
                                         AccountFolderName(CalcMSNID(c.sign_in_name)) + "\\");
    EXPECT_EQ(AccountListing(), c.listing) << c.sign_in_name;
  }
  EXPECT_FALSE(Find("di@example.com"));
  EXPECT_EQ(AccountListing(), std::vector<std::string>{"in-dot-wine"})
      << "a failed lookup keeps the earlier account";
}

TEST_F(PrefixSearchLookupTest, NotFoundNamesTheSearchedPrefixesFiveAtMost) {
  folders_.LoadMessengerPath(nullptr);
  EXPECT_FALSE(Find("ana@example.com"));
  EXPECT_EQ(folders_.SearchedPlacesNote(), "No Wine prefix was found.");

  // Made while the window is open: the next press finds them.
  std::vector<std::string> prefixes = {MakePrefix(".wine")};
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    prefixes.push_back(MakePrefix(std::string(".PlayOnLinux/wineprefix/") + name));
  }
  EXPECT_FALSE(Find("ana@example.com"));
  std::string expected = "Wine prefixes searched:";
  for (int i = 0; i < 5; ++i) expected += "\r\n" + prefixes[i];
  EXPECT_EQ(folders_.SearchedPlacesNote(), expected + "\r\nand 2 more");

  AddAccount(".PlayOnLinux/wineprefix/f", "ana@example.com", "late");
  EXPECT_TRUE(Find("ana@example.com"));
  EXPECT_EQ(AccountListing(), std::vector<std::string>{"late"});
}

TEST_F(PrefixSearchLookupTest, ANamedPrefixIsTheOneSearched) {
  const std::string prefix = MakePrefix("named");
  folders_.NamePlace(prefix);
  folders_.LoadMessengerPath(nullptr);
  EXPECT_EQ(folders_.PlaceProblem(), "");
  MakePrefix(".wine");  // not searched: the named prefix is the only one
  EXPECT_FALSE(Find("ana@example.com"));
  EXPECT_EQ(folders_.SearchedPlacesNote(), "Wine prefixes searched:\r\n" + prefix);
  AddAccount("named", "ana@example.com", "named-one");
  EXPECT_TRUE(Find("ana@example.com"));
  EXPECT_EQ(AccountListing(), std::vector<std::string>{"named-one"});
}

}  // namespace
}  // namespace kestrova
