// The Messenger data folder as found in a Wine prefix, and the account looked up in every
// prefix of a fake home.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "winks/account_winks.h"
#include "testing/scoped_environment_posix.h"
#include "testing/test_folders.h"
#include "testing/wine_prefix_posix.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::AccountInPrefix;
using testing::MakeWinePrefix;

// Each store's Messenger data folder in a prefix, as Windows names it, with nothing left of
// the shell's buffer, and as the folder it is on disk.
TEST(MessengerDataFolder, AppendsEachStoresFolderToItsDataFolder) {
  testing::TestFolder folder;
  const std::string prefix = MakeWinePrefix(folder).string();
  const std::optional<std::string> msn7 = MessengerDataFolder(kMsn7Store, prefix);
  EXPECT_EQ(msn7, "C:\\users\\kestrova\\AppData\\Roaming\\Microsoft\\MSN Messenger\\");
  EXPECT_EQ(FolderIn(prefix, msn7.value_or("")).host,
            fs::canonical(fs::path(prefix) / "drive_c").string() +
                "/users/kestrova/AppData/Roaming/Microsoft/MSN Messenger/");
  EXPECT_EQ(MessengerDataFolder(kWindowsLiveStore, prefix),
            "C:\\users\\kestrova\\AppData\\Local\\Microsoft\\Messenger\\");
}

TEST(MessengerDataFolder, WithoutAPrefixThereIsNoneAndNothingIsFound) {
  testing::TestFolder parent;
  const std::string missing = (parent.path() / "no-such-prefix").string();
  EXPECT_EQ(MessengerDataFolder(kMsn7Store, missing), std::nullopt);
  const AccountSearch search = FindAccountFolders("abc", {missing});
  EXPECT_TRUE(search.found.empty());
  EXPECT_FALSE(search.error);
}

// Every prefix that holds the account is found, in the order given; the others are passed by.
TEST(FindAccountFolders, GivesEveryPrefixHoldingTheAccountInOrder) {
  testing::TestFolder home;
  std::vector<std::string> places;
  for (const char* name : {"a", "b", "c", "d"}) {
    places.push_back(MakeWinePrefix(home, name));
  }
  home.MakeFolder(std::string("b/") + AccountInPrefix("ana@example.com"));
  home.MakeFolder(std::string("d/") + AccountInPrefix("ANA@example.com"));
  home.MakeFolder(std::string("c/") + AccountInPrefix("bo@example.com"));

  const AccountSearch search = FindAccountFolders("ana@example.com", places);
  EXPECT_FALSE(search.error);
  ASSERT_EQ(search.found.size(), 2u);
  EXPECT_EQ(search.found[0].place, places[1]);
  EXPECT_EQ(search.found[1].place, places[3]);
  for (const AccountFolder& found : search.found) {
    EXPECT_EQ(found.account.host, fs::canonical(fs::path(found.place) / "drive_c").string() + "/" +
                                      AccountInPrefix("ana@example.com").substr(8));
  }
}

// Linux's names keep letter case, Windows' do not. The folder spelled as typed is taken; else
// the one that differs only in letter case, as Wine itself would open it.
TEST(FindAccountFolders, WindowsLiveTakesTheFolderAsTypedElseOneDifferingInCase) {
  testing::TestFolder home;
  const std::string prefix = MakeWinePrefix(home, "p");
  for (const char* name : {"Ana@Example.com", "ana@example.com"}) {
    home.MakeFolder(std::string("p/") + testing::LiveAccountInPrefix(name));
  }
  const fs::path messenger =
      fs::canonical(home.path() / "p" / testing::LiveAccountInPrefix("ana@example.com"))
          .parent_path();
  const auto live_folder = [&](std::string_view typed) -> std::string {
    const AccountSearch search = FindAccountFolders(typed, {prefix});
    for (const AccountFolder& found : search.found) {
      if (found.store == &kWindowsLiveStore) return found.account.host;
    }
    return {};
  };
  EXPECT_EQ(live_folder("ana@example.com"), (messenger / "ana@example.com/").string());
  EXPECT_EQ(live_folder("Ana@Example.com"), (messenger / "Ana@Example.com/").string());
  const std::string other = live_folder("ANA@EXAMPLE.COM");
  EXPECT_TRUE(other == (messenger / "ana@example.com/").string() ||
              other == (messenger / "Ana@Example.com/").string())
      << other;
  EXPECT_EQ(live_folder("ana@example.co"), "");
}

// The edges of the one-folder-name rule, each beside a folder literally of that name (Linux
// can make what Windows cannot): a name that Windows could not have made, or would have read
// as another, is never looked up; one of 255 bytes or of letters beyond ASCII is.
TEST(FindAccountFolders, WindowsLiveLooksUpOnlyAFolderNameWindowsCouldHaveMade) {
  testing::TestFolder home;
  const std::string prefix = MakeWinePrefix(home, "p");
  const std::string domain = "@example.com";
  struct Case {
    std::string name;
    bool found;
  };
  const Case cases[] = {
      {"jos\xc3\xa9" + domain, true},  // UTF-8: bytes above 0x7F are letters, not controls
      {std::string(255 - domain.size(), 'x') + domain, true},
      {std::string(256 - domain.size(), 'x') + domain, false},  // no folder name is that long
      {"abc ", false},     // Windows drops a trailing space
      {"a\\b", false},     // a path on Windows
      {"ab..cd", false},   // ".." anywhere is refused, not only as a whole component
  };
  for (const Case& c : cases) {
    // A name too long for any folder cannot be made here either.
    if (c.name.size() <= 255) home.MakeFolder("p/" + testing::LiveAccountInPrefix(c.name));
    const AccountSearch search = FindAccountFolders(c.name, {prefix});
    bool live = false;
    for (const AccountFolder& found : search.found) {
      live = live || found.store == &kWindowsLiveStore;
    }
    EXPECT_EQ(live, c.found) << c.name;
    EXPECT_FALSE(search.error) << c.name << ": " << search.error.message();
  }
}

// A Messenger data folder that cannot be read (here a loop of links) is reported when no place
// holds the account: the first such folder, with its reason. A place that holds the account
// outweighs any that could not be read.
TEST(FindAccountFolders, ReportsTheFirstUnreadableMessengerFolderOnlyWhenNoneHolds) {
  testing::TestFolder home;
  const std::string name = "ana@example.com";
  struct Case {
    std::vector<char> places;  // 'u': unreadable, 'h': holds the account, '-': neither
    int reported;              // the index of the place reported, or -1 when none is
  };
  const Case cases[] = {
      {{'-', 'u', 'u'}, 1}, {{'u', '-', 'u'}, 0}, {{'u', 'h', 'u'}, -1}, {{'-', '-'}, -1}};
  int made = 0;
  for (const Case& c : cases) {
    std::vector<std::string> places;
    for (const char kind : c.places) {
      const std::string prefix = "p" + std::to_string(made++);
      places.push_back(MakeWinePrefix(home, prefix));
      const std::string account = prefix + "/" + AccountInPrefix(name);
      const fs::path messenger = (home.path() / account).parent_path().parent_path();
      if (kind == 'h') home.MakeFolder(account);
      if (kind == 'u') {
        fs::create_directories(messenger.parent_path());
        fs::create_symlink(messenger.filename(), messenger);
      }
    }
    const AccountSearch search = FindAccountFolders(name, places);
    if (c.reported < 0) {
      EXPECT_FALSE(search.error) << search.error.message();
      EXPECT_EQ(search.unreadable.host, "");
      continue;
    }
    EXPECT_TRUE(search.found.empty());
    EXPECT_EQ(search.error, std::errc::too_many_symbolic_link_levels) << search.error.message();
    const std::string& place = places[c.reported];
    EXPECT_EQ(search.unreadable.host,
              FolderIn(place, MessengerDataFolder(kMsn7Store, place).value_or("")).host);
    EXPECT_EQ(search.unreadable_store, &kMsn7Store);
  }
}

}  // namespace
}  // namespace kestrova
