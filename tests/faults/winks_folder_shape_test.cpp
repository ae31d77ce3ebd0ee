// Odd shapes of the account's folders and of the Winks' names: only "*.dat" files of the
// Winks3 folder (or of the folder that a Winks3 link leads to) are counted and deleted, and a
// "*.dat" link is removed as a link, never followed to delete what it points to.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/linked_folders_posix.h"
#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;

TEST(WinksFolderShape, AWinks3FileMeansNoWinks) {
  AccountFixture account;
  account.folder.WriteFile(account.account() + "Winks3", "not a folder");
  account.folder.WriteFile(account.account() + "Winks3.dat");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].text, kNoWinks);
  EXPECT_EQ(account.boxes.shown[0].style, kErrorStyle);
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");
}

// A Winks3 that is a loop of links cannot be read: the box says so, rather than that there are
// no Winks.
TEST(WinksFolderShape, AWinks3LoopOfLinksIsAFolderThatCannotBeRead) {
  AccountFixture account;
  const fs::path winks = account.folder.path() / account.account() / "Winks3";
  fs::create_symlink("Winks3.loop", winks);
  fs::create_symlink("Winks3", account.folder.path() / account.account() / "Winks3.loop");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].text, "The Winks folder could not be read.\r\n" +
                                             winks.string() + "/\r\n" + std::strerror(ELOOP));
  EXPECT_EQ(account.boxes.shown[0].style, kErrorStyle);
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");
}

TEST(WinksFolderShape, AnAccountFolderThatIsAFileIsNotFound) {
  AccountFixture account;
  fs::remove(account.folder.path() / account.account());
  account.folder.WriteFile(account.account().substr(0, account.account().size() - 1));
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].text, account.NotFound());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");
}

// A Winks3 that is a link to a folder elsewhere (the Winks moved to another disk and linked
// back) is followed, as Windows follows it: the Winks there are counted and deleted, and the
// link itself and everything else there stays.
TEST(WinksFolderShape, AWinks3LinkToAnotherFolderIsFollowed) {
  AccountFixture account;
  testing::LinkFolderElsewhere(account.folder, account.winks(),
                               {"a.dat", "b.dat", "c.dat", "keep.txt"});
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(2));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account),
                              {"elsewhere/a.dat", "elsewhere/b.dat", "elsewhere/c.dat"}),
            "");
}

// Of these names only "x.DAT" and ".x.dat" are Winks (letter case does not matter, and a
// leading dot only hides a file); the folder "x.dat" and everything in it stays. Two files
// show as one Wink.
TEST(WinksFolderShape, OnlyDatFilesCountAndGo) {
  AccountFixture account;
  account.AddWinks({"x.data", "x.dat2", "x.DAT", ".x.dat", "xdat", "x.dat.bak"});
  account.folder.WriteFile(account.winks() + "x.dat/inner.dat");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(1));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), InWinks(account, {"x.DAT", ".x.dat"})),
            "");
}

// File names that are not UTF-8, hold line breaks, or fill the file system's 255 bytes are
// Winks like any other; a FIFO named like a Wink is removed without ever being opened (opening
// it would block).
TEST(WinksFolderShape, OddFileNamesAndKindsCountAndGo) {
  AccountFixture account;
  const std::vector<std::string> winks = {"\xff\xfe.dat", "caf\xc3\xa9.DAT", "line\nbreak.dat",
                                          std::string(251, 'w') + ".dat", "fifo.dat"};
  account.AddWinks({winks[0], winks[1], winks[2], winks[3]});
  const fs::path fifo = account.folder.path() / account.winks() / "fifo.dat";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
  account.folder.WriteFile(account.winks() + "\xff\xfe.da");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(4));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), InWinks(account, winks)), "");
}

// A "*.dat" link among two real Winks. A link to a file, or to nothing, counts as a Wink and
// only the link goes; a link to a folder counts as a folder and stays. What a link points to
// is never touched.
struct LinkCase {
  const char* label;
  const char* target;  // relative to the test folder; may not exist
  bool counted;
};

// Names the case in test listings, instead of dumping its bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.label; }

class DatLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(DatLinkTest, TheLinkGoesAsAWinkAndItsTargetStays) {
  const LinkCase& c = GetParam();
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat"});
  account.folder.WriteFile("elsewhere/target.dat", "keep me");
  account.folder.WriteFile("elsewhere/folder.dat/inside.dat", "keep me too");
  fs::create_symlink(account.folder.path() / c.target,
                     account.folder.path() / account.winks() / "link.dat");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(c.counted ? 2 : 1));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  std::vector<std::string> gone = {"a.dat", "b.dat"};
  if (c.counted) gone.push_back("link.dat");
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), InWinks(account, gone)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DatLinkTest,
    ::testing::Values(LinkCase{"ToAFile", "elsewhere/target.dat", true},
                      LinkCase{"ToAFolder", "elsewhere/folder.dat", false},
                      LinkCase{"ToNothing", "elsewhere/missing.dat", true}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.label; });

}  // namespace
}  // namespace kestrova::faults
