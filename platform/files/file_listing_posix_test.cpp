// The listing's Linux side: dot names, Wine's attribute text as other programs leave it,
// symbolic links, and a folder that cannot be read.
#include "platform/files/folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/linked_folders_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ListAll;
using testing::TestFolder;
using Names = std::vector<std::string>;

TEST(FileListingPosix, LeadingDotHidesAFileButNotTheFolderEntries) {
  TestFolder folder;
  folder.WriteFile(".hidden.dat");
  folder.WriteFile("shown.dat");
  folder.MakeFolder(".folder.dat");

  EXPECT_EQ(ListAll(folder.Text() + "*.dat", 0), Names{"shown.dat"});
  EXPECT_EQ(ListAll(folder.Text() + "*.dat", kAttributeSystem), Names{"shown.dat"});
  EXPECT_EQ(ListAll(folder.Text() + "*.dat", kAttributeHidden),
            (Names{".hidden.dat", "shown.dat"}));
  // "." and ".." are folders like any other, not hidden ones.
  EXPECT_EQ(ListAll(folder.Text(), kAttributeDirectory), (Names{".", "..", "shown.dat"}));
  EXPECT_EQ(ListAll(folder.Text(), kAttributeDirectory | kAttributeHidden),
            (Names{".", "..", ".folder.dat", ".hidden.dat", "shown.dat"}));
}

TEST(FileListingPosix, ReadsAttributeTextWithDataAfterIt) {
  TestFolder folder;
  struct Case {
    const char* name;
    std::string value;
    bool hidden;
  };
  const Case cases[] = {
      {"samba.dat", "0x22\0\x03\0\x04\x01\xff"s, true},  // Samba adds a binary record
      {"junk.dat", "hidden", false},
      {"empty.dat", "", false},
      {"system.dat", "0x4", false},
  };
  for (const Case& c : cases) {
    folder.WriteFile(c.name);
    if (setxattr((folder.path() / c.name).c_str(), "user.DOSATTRIB", c.value.data(),
                 c.value.size(), 0) != 0) {
      GTEST_SKIP() << "this file system refuses user extended attributes";
    }
  }
  EXPECT_EQ(ListAll(folder.Text() + "*.dat", 0), (Names{"empty.dat", "junk.dat"}));
  EXPECT_EQ(ListAll(folder.Text() + "*.dat", kAttributeHidden),
            (Names{"empty.dat", "junk.dat", "samba.dat"}));
  EXPECT_EQ(ListAll(folder.Text() + "*.dat", kAttributeHidden | kAttributeSystem),
            (Names{"empty.dat", "junk.dat", "samba.dat", "system.dat"}));
}

TEST(FileListingPosix, LinkIsWhatItPointsTo) {
  TestFolder folder;
  testing::AddDatLinks(folder, "Winks3/");

  const std::string pattern = folder.Text("Winks3/") + "*.dat";
  EXPECT_EQ(ListAll(pattern, 6), (Names{"dangling.dat", "file.dat"}));
  EXPECT_EQ(ListAll(pattern, 16), (Names{"dangling.dat", "file.dat", "folder.dat"}));
}

TEST(FileListingPosix, FolderThatIsALinkIsFollowed) {
  TestFolder folder;
  testing::LinkFolderElsewhere(folder, "account/Winks3", {"a.dat"});
  EXPECT_EQ(ListAll(folder.Text("account/Winks3/") + "*.dat", 0), Names{"a.dat"});
  EXPECT_EQ(ListAll(folder.Text("account/Winks3/"), kAttributeDirectory),
            (Names{".", "..", "a.dat"}));

  // A link higher up the path is followed like any folder.
  folder.WriteFile("real/Winks3/b.dat");
  fs::create_directory_symlink(folder.path() / "real", folder.path() / "linked");
  EXPECT_EQ(ListAll(folder.Text("linked/Winks3/") + "*.dat", 0), Names{"b.dat"});

  // A link to nothing, or to a file, in the folder's place is no folder, and no error.
  fs::create_directory_symlink(folder.path() / "gone", folder.path() / "dangling");
  fs::create_symlink(folder.path() / "elsewhere/a.dat", folder.path() / "to-a-file");
  FileListing listing;
  for (const std::string& pattern :
       {folder.Text("dangling/") + "*.dat", folder.Text("to-a-file/") + "*.dat"}) {
    const ListResult first = listing.ListFirst(pattern, 6 | kAttributeDirectory);
    EXPECT_EQ(first.name, "") << pattern;
    EXPECT_FALSE(first.error) << pattern << ": " << first.error.message();
  }
}

TEST(FileListingPosix, UnreadableFolderIsAnError) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  TestFolder folder;
  folder.WriteFile("locked/a.dat");
  fs::permissions(folder.path() / "locked", fs::perms::none);

  FileListing listing;
  const ListResult first = listing.ListFirst(folder.Text("locked/") + "*.dat", 6);
  EXPECT_EQ(first.name, "");
  EXPECT_EQ(first.error, std::errc::permission_denied) << first.error.message();
  fs::permissions(folder.path() / "locked", fs::perms::owner_all);  // so that it can go
}

}  // namespace
}  // namespace kestrova
