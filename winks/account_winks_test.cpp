/*
 * Tests for WinksFolder, WinksPattern, FileCountPl, DeleteWinks and ChooseWinks on real folders.
 * Each test builds files under a fresh TestFolder standing for an account folder, then calls the
 * code through the MSN 7 store's Winks folder and pattern. The ChooseWinks test also mixes in
 * Windows Live stores.
 */
#include "winks/account_winks.h"

#include <gtest/gtest.h>

#include "platform/files/folder.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::TestFolder;

TEST(WinksPattern, IsTheAccountFolderThenWinks3ThenDat) {
  TestFolder account;
  const FolderPath winks = WinksFolder(account.Folder(), kMsn7Store);
  EXPECT_EQ(winks.host, account.Text("Winks3/"));
  EXPECT_EQ(WinksPattern(winks, kMsn7Store), account.Text("Winks3/") + "*.dat");
}

// Three files: a.dat plain, b.dat hidden, c.dat system. Each admitted attribute adds its file, so
// hidden on and system off counts a and b, giving 2. The test is skipped where the attributes
// cannot be set.
TEST(FileCountPl, HiddenAndSystemFilesCountOnlyWhenAdmitted) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  account.WriteFile("Winks3/c.dat");
  if (!account.SetAttributes("Winks3/b.dat", kAttributeHidden) ||
      !account.SetAttributes("Winks3/c.dat", kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }
  const std::string pattern = WinksPattern(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store);
  const struct {
    bool hidden, system;
    int count;
  } cases[] = {{true, true, 3}, {true, false, 2}, {false, true, 2}, {false, false, 1}};
  for (const auto& c : cases) {
    const CountResult result = FileCountPl(pattern, c.hidden, c.system);
    EXPECT_EQ(result.count, c.count) << "hidden " << c.hidden << ", system " << c.system;
    EXPECT_FALSE(result.error);
  }
}

TEST(FileCountPl, CountsOnlyMatchingFilesNeverFolders) {
  TestFolder account;
  account.WriteFile("Winks3/one.dat");
  account.WriteFile("Winks3/TWO.DAT");
  account.WriteFile("Winks3/notes.txt");
  account.MakeFolder("Winks3/folder.dat");
  // Only one.dat and TWO.DAT count, so the match ignores letter case. The folder folder.dat
  // matches the pattern but is never counted.
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store), true, true).count, 2);
}

// Both a missing Winks3 and an empty one count 0; the missing one gives no error either.
TEST(FileCountPl, AMissingOrEmptyFolderCountsNothing) {
  TestFolder account;
  const CountResult missing = FileCountPl(WinksPattern(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store), true, true);
  EXPECT_EQ(missing.count, 0);
  EXPECT_FALSE(missing.error);

  account.MakeFolder("Winks3");
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store), true, true).count, 0);
}

TEST(DeleteWinks, RemovesEveryMatchingFileAndNothingElse) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  account.WriteFile("Winks3/keep.txt");
  account.WriteFile("Winks3/sub.dat/inner.dat");
  account.WriteFile("other.dat");
  // When the attributes cannot be set, b.dat stays a plain file, and the failure message says
  // which case ran.
  const bool attributes = account.SetAttributes("Winks3/b.dat", kAttributeHidden | kAttributeSystem);

  const WinksLeft left = DeleteWinks(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store);
  EXPECT_FALSE(left.error);
  EXPECT_EQ(left.count, 0);
  EXPECT_FALSE(account.Exists("Winks3/a.dat"));
  EXPECT_FALSE(account.Exists("Winks3/b.dat")) << (attributes ? "hidden and system" : "plain");
  EXPECT_TRUE(account.Exists("Winks3/keep.txt"));
  // A folder whose name matches the pattern is not deleted, and neither is the file inside it.
  EXPECT_TRUE(account.Exists("Winks3/sub.dat/inner.dat"));
  EXPECT_TRUE(account.Exists("other.dat"));
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store), true, true).count, 0);
}

// The first place with Winks to offer wins, a lone file counting as none; without one the
// first place answers. `files` is each place's number of Winks3 files (-1: no Winks3 folder).
TEST(ChooseWinks, TheFirstWithWinksToOfferElseTheFirst) {
  // Traced from the cases below: in {{1, 5}, 1, 4}, place 0 offers 1 - 1 = 0 and place 1 offers 5
  // - 1 = 4. In {{-1, 1, 0}, 0, -1}, no place offers any, so the first answers with 0 - 1. In {{1,
  // 1}, 1, 1, "mw"}, the Windows Live place offers its single file.
  struct Case {
    std::vector<int> files;
    std::size_t place;
    int shown;
    const char* stores = "";  // 'w' at a place's index: a Windows Live store, counting .dt2
  };
  const Case cases[] = {
      {{2, 5}, 0, 1},  {{1, 5}, 1, 4},       {{0, 1, 3}, 2, 2}, {{-1, 1, 0}, 0, -1},
      {{0, 1}, 0, -1}, {{1, 1, 1}, 0, 0},    {{3}, 0, 2},       {{-1, 2, 9}, 1, 1},
      // Windows Live offers its count as it is: one is a Wink, none is none.
      {{1, 1}, 1, 1, "mw"}, {{2, 3}, 0, 1, "mw"}, {{0, 1}, 0, 0, "wm"}, {{0, 2}, 1, 1, "wm"},
  };
  for (const Case& c : cases) {
    TestFolder home;
    std::vector<AccountFolder> accounts;
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const std::string account = "place" + std::to_string(i) + "/";
      // Places past the end of `stores` are MSN 7 places.
      const bool live = i < std::char_traits<char>::length(c.stores) && c.stores[i] == 'w';
      home.MakeFolder(account);
      for (int f = 0; f < c.files[i]; ++f) {
        home.WriteFile(account + (live ? "ObjectStore/Winks3/" : "Winks3/") + std::to_string(f) +
                       (live ? ".dt2" : ".dat"));
      }
      // The account folder is home's "placeN/", and its store follows the 'w' marks.
      accounts.push_back({"", {}, home.Folder(account), live ? &kWindowsLiveStore : &kMsn7Store});
    }
    const WinksChoice choice = ChooseWinks(accounts);
    ::testing::Message files;
    for (const int n : c.files) files << n << " ";
    files << c.stores;
    EXPECT_FALSE(choice.error) << files;
    EXPECT_EQ(choice.place, c.place) << files;
    EXPECT_EQ(choice.shown, c.shown) << files;
    // The chosen folder must be the Winks folder of the chosen place's own store, not always the
    // MSN 7 one.
    EXPECT_EQ(choice.folder.host,
              WinksFolder(accounts[c.place].account, *accounts[c.place].store).host)
        << files;
  }
}

}  // namespace
}  // namespace kestrova
