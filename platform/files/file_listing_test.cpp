// The find-first / find-next listing on a real folder: name matching, the attribute mask,
// folders, and a missing folder.
#include "platform/files/folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::ListAll;
using testing::TestFolder;
using Names = std::vector<std::string>;

// A Winks folder with one file of each kind, and names that "*.dat" must not take.
class WinksFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"normal.dat", "hidden.dat", "system.dat", "both.dat", "X.DAT",
                             "a.data", "b.dat2", "dat", "c.txt"}) {
      folder_.WriteFile(std::string("Winks3/") + name);
    }
    folder_.MakeFolder("Winks3/d.dat");
    folder_.WriteFile("Winks3/d.dat/inner.dat");
    if (!folder_.SetAttributes("Winks3/hidden.dat", kAttributeHidden) ||
        !folder_.SetAttributes("Winks3/system.dat", kAttributeSystem) ||
        !folder_.SetAttributes("Winks3/both.dat", kAttributeHidden | kAttributeSystem)) {
      GTEST_SKIP() << "this file system keeps no hidden or system attributes";
    }
  }

  std::string Pattern() const { return folder_.Text("Winks3/") + "*.dat"; }

  TestFolder folder_;
};

TEST_F(WinksFolder, MaskAdmitsHiddenSystemAndFolders) {
  struct Case {
    unsigned mask;
    Names names;
  };
  const Case cases[] = {
      {0, {"X.DAT", "normal.dat"}},
      {kAttributeHidden, {"X.DAT", "hidden.dat", "normal.dat"}},
      {kAttributeSystem, {"X.DAT", "normal.dat", "system.dat"}},
      {kAttributeHidden | kAttributeSystem,
       {"X.DAT", "both.dat", "hidden.dat", "normal.dat", "system.dat"}},
      {kAttributeDirectory, {"X.DAT", "d.dat", "normal.dat"}},
      {kAttributeHidden | kAttributeSystem | kAttributeDirectory,
       {"X.DAT", "both.dat", "d.dat", "hidden.dat", "normal.dat", "system.dat"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListAll(Pattern(), c.mask), c.names) << "mask " << c.mask;
  }
}

TEST_F(WinksFolder, PatternEndingInBackslashListsEveryEntry) {
  const Names files = {"X.DAT", "a.data", "b.dat2", "c.txt", "dat", "normal.dat"};
  EXPECT_EQ(ListAll(folder_.Text("Winks3/"), 0), files);

  // With folders admitted the folder's own "." and ".." come first, then the rest.
  FileListing listing;
  const unsigned all = kAttributeHidden | kAttributeSystem | kAttributeDirectory;
  EXPECT_EQ(listing.ListFirst(folder_.Text("Winks3/"), all).name, ".");
  EXPECT_EQ(listing.ListNext().name, "..");
  Names rest;
  for (ListResult entry = listing.ListNext(); !entry.name.empty(); entry = listing.ListNext()) {
    rest.push_back(entry.name);
  }
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (Names{"X.DAT", "a.data", "b.dat2", "both.dat", "c.txt", "d.dat", "dat",
                         "hidden.dat", "normal.dat", "system.dat"}));
}

TEST_F(WinksFolder, FolderPathMatchesWhateverItsLetterCase) {
  const std::string upper = SubFolder(folder_.Folder(), "WINKS3").host + "*.DAT";
  EXPECT_EQ(ListAll(upper, 0), (Names{"X.DAT", "normal.dat"}));
}

TEST(FileListing, EmptyFolderExistsMissingOneListsNothing) {
  TestFolder folder;
  folder.MakeFolder("empty");
  folder.WriteFile("plain.txt");

  FileListing listing;
  // The lookup of an account folder: an empty folder still yields its own ".".
  EXPECT_EQ(listing.ListFirst(folder.Text("empty/"), kAttributeDirectory).name, ".");
  EXPECT_EQ(ListAll(folder.Text("empty/") + "*.dat", 6), Names{});

  for (const std::string& pattern :
       {folder.Text("missing/"), folder.Text("missing/") + "*.dat",
        folder.Text("missing/deeper/") + "*.dat",
        folder.Text("plain.txt/") + "*.dat"}) {  // a file where a folder should be
    const ListResult first = listing.ListFirst(pattern, kAttributeDirectory);
    EXPECT_EQ(first.name, "") << pattern;
    EXPECT_FALSE(first.error) << pattern << ": " << first.error.message();
    EXPECT_EQ(listing.ListNext().name, "") << pattern;
  }
}

TEST(FileListing, NewListingReplacesTheOldOne) {
  TestFolder folder;
  folder.WriteFile("one/a.dat");
  folder.WriteFile("two/b.dat");

  FileListing listing;
  EXPECT_EQ(listing.ListFirst(folder.Text("one/") + "*.dat", 0).name, "a.dat");
  EXPECT_EQ(listing.ListFirst(folder.Text("two/") + "*.dat", 0).name, "b.dat");
  EXPECT_EQ(listing.ListNext().name, "");
  EXPECT_EQ(listing.ListNext().name, "") << "an exhausted listing stays exhausted";
}

}  // namespace
}  // namespace kestrova
