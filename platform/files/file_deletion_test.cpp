// The pattern delete on a real folder: exactly the matching files go, whatever their
// attributes; folders, other names and other folders stay.
#include "platform/files/folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::Described;
using testing::NothingFailed;

namespace fs = std::filesystem;
using testing::TestFolder;

TEST(DeleteMatching, RemovesExactlyTheMatchingFiles) {
  TestFolder folder;
  const char* doomed[] = {"one.dat", "TWO.DAT", "hidden.dat", "system.dat", "x.d.dat"};
  const char* kept[] = {"a.data", "b.dat2", "dat", "notes.txt", "d.dat/inner.dat",
                        "d.dat/keep.txt", "Other/three.dat"};
  for (const char* name : doomed) folder.WriteFile(std::string("Winks3/") + name);
  for (const char* name : kept) folder.WriteFile(std::string("Winks3/") + name);
  folder.WriteFile("sibling.dat");  // beside the Winks folder, not in it
  if (!folder.SetAttributes("Winks3/hidden.dat", kAttributeHidden) ||
      !folder.SetAttributes("Winks3/system.dat", kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  for (const char* name : doomed) {
    EXPECT_FALSE(folder.Exists(std::string("Winks3/") + name)) << name;
  }
  for (const char* name : kept) EXPECT_TRUE(folder.Exists(std::string("Winks3/") + name)) << name;
  EXPECT_TRUE(folder.Exists("Winks3/d.dat"));
  EXPECT_TRUE(folder.Exists("sibling.dat"));
}

TEST(DeleteMatching, NameAndWildcardsSelectWithinTheFolder) {
  TestFolder folder;
  for (const char* name : {"a1.dat", "a2.dat", "b1.dat", "a10.dat"}) folder.WriteFile(name);

  const DeleteReport report = DeleteMatching(folder.Text() + "A?.DAT");

  EXPECT_FALSE(report.error) << report.error.message();
  EXPECT_FALSE(folder.Exists("a1.dat"));
  EXPECT_FALSE(folder.Exists("a2.dat"));
  EXPECT_TRUE(folder.Exists("b1.dat"));
  EXPECT_TRUE(folder.Exists("a10.dat"));
}

// The user agreed to lose every Wink: a read-only one (no write bits on Linux, the read-only
// attribute on Windows) goes like the others.
TEST(DeleteMatching, ReadOnlyFilesGoToo) {
  TestFolder folder;
  for (const char* name : {"a.dat", "locked.dat", "z.dat"}) {
    folder.WriteFile(std::string("Winks3/") + name);
  }
  fs::permissions(folder.path() / "Winks3/locked.dat",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  EXPECT_FALSE(folder.Exists("Winks3/a.dat") || folder.Exists("Winks3/locked.dat") ||
               folder.Exists("Winks3/z.dat"));
}

// A file that someone else deletes after the pick and before its turn is gone, as wanted: it
// is neither deleted nor a failure, and the others still go.
TEST(PatternDeletion, AFileGoneSinceThePickIsNoFailure) {
  TestFolder folder;
  for (const char* name : {"a.dat", "m.dat", "z.dat"}) {
    folder.WriteFile(std::string("Winks3/") + name);
  }
  PatternDeletion deletion(folder.Text("Winks3/") + "*.dat");
  fs::remove(folder.path() / "Winks3/m.dat");

  const DeleteReport report = deletion.Run();

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  EXPECT_FALSE(folder.Exists("Winks3/a.dat") || folder.Exists("Winks3/z.dat"));
}

TEST(DeleteMatching, MissingFolderOrNoMatchDeletesNothing) {
  TestFolder folder;
  folder.WriteFile("Winks3/keep.txt");

  for (const std::string& pattern :
       {folder.Text("missing/") + "*.dat", folder.Text("Winks3/") + "*.dat"}) {
    const DeleteReport report = DeleteMatching(pattern);
    EXPECT_TRUE(NothingFailed(report)) << Described(report);
  }
  EXPECT_TRUE(folder.Exists("Winks3/keep.txt"));
}

TEST(DeleteMatching, BareFolderPathDeletesNothing) {
  // A folder path lists every entry, but deleting "every file of a folder" is never what a
  // caller that forgot the name pattern meant.
  TestFolder folder;
  folder.WriteFile("Winks3/a.dat");
  folder.WriteFile("Winks3/b.txt");

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/"));

  EXPECT_EQ(report.error, std::errc::invalid_argument);
  EXPECT_TRUE(folder.Exists("Winks3/a.dat"));
  EXPECT_TRUE(folder.Exists("Winks3/b.txt"));
}

}  // namespace
}  // namespace kestrova
