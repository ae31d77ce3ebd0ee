// The pattern delete's Linux side: files that cannot be deleted, and symbolic links.
#include "platform/files/folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "testing/immutable_file_posix.h"
#include "testing/linked_folders_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::Described;
using testing::NothingFailed;

namespace fs = std::filesystem;
using testing::TestFolder;

TEST(DeleteMatchingPosix, UndeletableFileIsReportedAndTheRestStillGo) {
  TestFolder folder;
  for (const char* name : {"a.dat", "b.dat", "c.dat", "keep.txt"}) {
    folder.WriteFile(std::string("Winks3/") + name);
  }
  const testing::ImmutableFile stuck(folder.path() / "Winks3/b.dat");
  if (!stuck.set()) {
    GTEST_SKIP() << "no immutable files here (needs root and a file system that keeps them)";
  }

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");

  EXPECT_FALSE(report.error) << report.error.message();
  ASSERT_EQ(report.refused.size(), 1u) << Described(report);
  EXPECT_EQ(report.refused[0].path, folder.Text("Winks3/") + "b.dat");
  EXPECT_EQ(report.refused[0].error, std::errc::operation_not_permitted)
      << report.refused[0].error.message();
  EXPECT_FALSE(folder.Exists("Winks3/a.dat"));
  EXPECT_TRUE(folder.Exists("Winks3/b.dat"));
  EXPECT_FALSE(folder.Exists("Winks3/c.dat"));
  EXPECT_TRUE(folder.Exists("Winks3/keep.txt"));
}

TEST(DeleteMatchingPosix, ReadOnlyFolderFailsEveryFileAndGoesOn) {
  if (geteuid() == 0) GTEST_SKIP() << "root deletes from read-only folders";
  TestFolder folder;
  folder.WriteFile("Winks3/a.dat");
  folder.WriteFile("Winks3/b.dat");
  fs::permissions(folder.path() / "Winks3", fs::perms::owner_read | fs::perms::owner_exec);

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");

  ASSERT_EQ(report.refused.size(), 2u) << Described(report);
  for (const RefusedFile& file : report.refused) {
    EXPECT_EQ(file.error, std::errc::permission_denied) << file.path;
  }
  fs::permissions(folder.path() / "Winks3", fs::perms::owner_all);
  EXPECT_TRUE(folder.Exists("Winks3/a.dat"));
  EXPECT_TRUE(folder.Exists("Winks3/b.dat"));
}

TEST(DeleteMatchingPosix, RemovesLinksNeverWhatTheyPointTo) {
  TestFolder folder;
  testing::AddDatLinks(folder, "Winks3/");

  const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  EXPECT_FALSE(folder.Exists("Winks3/file.dat"));
  EXPECT_FALSE(folder.Exists("Winks3/dangling.dat"));
  EXPECT_TRUE(folder.Exists("Winks3/folder.dat")) << "a link to a folder counts as a folder";
  EXPECT_TRUE(folder.Exists("elsewhere/target.dat"));
  EXPECT_TRUE(folder.Exists("elsewhere/folder/inner.dat"));
}

// A link in the folder's place is followed; the files go from the folder it points to.
TEST(DeleteMatchingPosix, FolderThatIsALinkIsFollowed) {
  TestFolder folder;
  testing::LinkFolderElsewhere(folder, "account/Winks3", {"a.dat", "keep.txt"});

  const DeleteReport report = DeleteMatching(folder.Text("account/Winks3/") + "*.dat");

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  EXPECT_FALSE(folder.Exists("elsewhere/a.dat"));
  EXPECT_TRUE(folder.Exists("elsewhere/keep.txt"));
  EXPECT_TRUE(folder.Exists("account/Winks3")) << "the link itself stays";
}

// The files go from the folder that was picked from, even when another folder (here through
// a link) takes its name between the pick and the delete.
TEST(DeleteMatchingPosix, AFolderSwappedInAfterThePickIsNotTouched) {
  TestFolder folder;
  folder.WriteFile("account/Winks3/a.dat");
  folder.WriteFile("account/Winks3/b.dat");
  folder.WriteFile("elsewhere/a.dat");
  folder.WriteFile("elsewhere/b.dat");

  PatternDeletion deletion(folder.Text("account/Winks3/") + "*.dat");
  testing::SwapFolderForLinkElsewhere(folder, "account/Winks3", "account/moved");
  const DeleteReport report = deletion.Run();

  EXPECT_TRUE(NothingFailed(report)) << Described(report);
  EXPECT_FALSE(folder.Exists("account/moved/a.dat") || folder.Exists("account/moved/b.dat"));
  EXPECT_TRUE(folder.Exists("elsewhere/a.dat") && folder.Exists("elsewhere/b.dat"));
}

}  // namespace
}  // namespace kestrova
