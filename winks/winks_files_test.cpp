#include "winks/winks_files.h"

#include <gtest/gtest.h>

#include "platform/file_attributes.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::TestFolder;

TEST(WinksPattern, IsTheAccountFolderThenWinks3ThenDat) {
  TestFolder account;
  const FolderPath winks = WinksFolder(account.Folder());
  EXPECT_EQ(winks.text, account.Folder().text + "Winks3\\");
  EXPECT_EQ(WinksPattern(winks), account.Text("Winks3/") + "*.dat");
}

TEST(FileCountPl, HiddenAndSystemFilesCountOnlyWhenAdmitted) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  account.WriteFile("Winks3/c.dat");
  if (!account.SetAttributes("Winks3/b.dat", kAttributeHidden) ||
      !account.SetAttributes("Winks3/c.dat", kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }
  const std::string pattern = WinksPattern(WinksFolder(account.Folder()));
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
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder())), true, true).count, 2);
}

TEST(FileCountPl, AMissingOrEmptyFolderCountsNothing) {
  TestFolder account;
  const CountResult missing = FileCountPl(WinksPattern(WinksFolder(account.Folder())), true, true);
  EXPECT_EQ(missing.count, 0);
  EXPECT_FALSE(missing.error);

  account.MakeFolder("Winks3");
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder())), true, true).count, 0);
}

TEST(DeleteWinks, RemovesEveryMatchingFileAndNothingElse) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  account.WriteFile("Winks3/keep.txt");
  account.WriteFile("Winks3/sub.dat/inner.dat");
  account.WriteFile("other.dat");
  const bool attributes = account.SetAttributes("Winks3/b.dat", kAttributeHidden | kAttributeSystem);

  const WinksLeft left = DeleteWinks(WinksFolder(account.Folder()));
  EXPECT_FALSE(left.error);
  EXPECT_EQ(left.count, 0);
  EXPECT_FALSE(account.Exists("Winks3/a.dat"));
  EXPECT_FALSE(account.Exists("Winks3/b.dat")) << (attributes ? "hidden and system" : "plain");
  EXPECT_TRUE(account.Exists("Winks3/keep.txt"));
  EXPECT_TRUE(account.Exists("Winks3/sub.dat/inner.dat"));
  EXPECT_TRUE(account.Exists("other.dat"));
  EXPECT_EQ(FileCountPl(WinksPattern(WinksFolder(account.Folder())), true, true).count, 0);
}

}  // namespace
}  // namespace kestrova
