// Windows Live Messenger's Winks3 folder when it misbehaves: one that cannot be read, parts
// that are read-only or cannot be removed, a Winks3 that is a link. Each case proves by a
// before/after listing of the whole prefix that nothing but the agreed Winks changed.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/immutable_file_posix.h"
#include "testing/linked_folders_posix.h"
#include "testing/wine_prefix_posix.h"
#include "tests/faults/account_snapshot.h"
#include "tests/faults/press_as_nobody.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;

// An account whose Windows Live store holds Winks "a", "b" and "c" and a desktop.ini, and
// whose MSN 7 folder is empty.
class WindowsLiveFault : public ::testing::Test {
 protected:
  void SetUp() override {
    account_.AddLiveWinks({"a", "b", "c"});
    account_.AddLiveFiles({"desktop.ini"});
  }
  fs::path Winks() { return account_.AddLiveAccount().path() / AccountFixture::kLiveWinks; }
  // The snapshot keys of these Winks3 files.
  std::set<std::string> InLiveWinks(std::initializer_list<std::string_view> names) const {
    std::set<std::string> keys;
    for (const std::string_view name : names) {
      keys.insert(testing::LiveAccountInPrefix(account_.sign_in_name()) +
                  AccountFixture::kLiveWinks + std::string(name));
    }
    return keys;
  }
  std::set<std::string> AllParts() const {
    return InLiveWinks({"a.dt2", "a.id2", "a.png", "b.dt2", "b.id2", "b.png", "c.dt2", "c.id2",
                        "c.png"});
  }

  AccountFixture account_{"jane@example.com"};
};

TEST_F(WindowsLiveFault, AWinks3ThatCannotBeReadIsSaidSo) {
  fs::permissions(Winks(), fs::perms::none);
  const TreeSnapshot before = Snapshot(account_);
  const std::vector<ShownBox> shown = PressBoundByModes(account_);
  const TreeSnapshot after = Snapshot(account_);
  fs::permissions(Winks(), fs::perms::owner_all);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "The Winks folder could not be read.\r\n" + Winks().string() +
                               "\r\n" + std::strerror(EACCES));
  EXPECT_EQ(shown[0].style, kErrorStyle);
  EXPECT_EQ(DiffExceptRemoved(before, after, {}), "");
}

// A read-only part is a part like any other: it goes (Linux's unlink heeds the folder's mode,
// not the file's).
TEST_F(WindowsLiveFault, AReadOnlyDescriptionGoes) {
  fs::permissions(Winks() / "b.id2", fs::perms::owner_read | fs::perms::group_read);
  const TreeSnapshot before = Snapshot(account_);
  account_.Press();
  ASSERT_EQ(account_.boxes.shown.size(), 2u);
  EXPECT_EQ(account_.boxes.shown[0].text, account_.LiveConfirmation(3));
  EXPECT_EQ(account_.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account_), AllParts()), "");
}

// A picture that cannot be removed: the other parts go, the box names the picture with the
// system's reason, and there is no success. A picture alone is no Wink to offer again.
TEST_F(WindowsLiveFault, APictureThatCannotBeRemovedIsNamed) {
  testing::ImmutableFile locked(Winks() / "b.png");
  if (!locked.set()) GTEST_SKIP() << "needs root and a file system that keeps chattr +i";
  const TreeSnapshot before = Snapshot(account_);

  account_.Press();

  ASSERT_EQ(account_.boxes.shown.size(), 2u);
  EXPECT_EQ(account_.boxes.shown[0].text, account_.LiveConfirmation(3));
  EXPECT_EQ(account_.boxes.shown[1].text, "1 of the Winks could not be deleted. The first:\r\n" +
                                              (Winks() / "b.png").string() + "\r\n" +
                                              std::strerror(EPERM));
  EXPECT_EQ(account_.boxes.shown[1].style, kErrorStyle);
  std::set<std::string> gone = AllParts();
  gone.erase(*InLiveWinks({"b.png"}).begin());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account_), gone), "");

  account_.Press();
  ASSERT_EQ(account_.boxes.shown.size(), 3u);
  EXPECT_EQ(account_.boxes.shown[2].text, kNoWinks);
}

// What stays is counted by Wink: its three parts are one, and a base name may hold dots of its
// own.
TEST(WindowsLiveFaults, WhatStaysIsCountedByWink) {
  AccountFixture account("jane@example.com");
  account.AddLiveWinks({"x.1", "x.2"});
  const fs::path winks = account.AddLiveAccount().path() / AccountFixture::kLiveWinks;
  const fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(winks, read_only);
  const std::vector<ShownBox> shown = PressBoundByModes(account);
  fs::permissions(winks, fs::perms::owner_all);

  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, account.LiveConfirmation(2));
  const std::string heading = "2 of the Winks could not be deleted. The first:\r\n";
  EXPECT_EQ(shown[1].text.substr(0, heading.size()), heading);
  EXPECT_TRUE(account.HasLiveFile("x.1.dt2") && account.HasLiveFile("x.2.png"));
}

// A Winks3 that is a link to a folder elsewhere is followed, as Windows follows it: the parts
// there go, and the link and everything else there stay.
TEST(WindowsLiveFaults, AWinks3LinkToAnotherFolderIsFollowed) {
  AccountFixture account("jane@example.com");
  const testing::TestFolder& live = account.AddLiveAccount();
  testing::LinkFolderElsewhere(live, "ObjectStore/Winks3",
                               {"a.dt2", "a.id2", "a.png", "b.dt2", "desktop.ini", "x.dat"});
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text,
            ConfirmationText(2) + "\r\n\r\n" + live.Text("ObjectStore/Winks3/"));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  std::set<std::string> gone;
  for (const char* name : {"a.dt2", "a.id2", "a.png", "b.dt2"}) {
    gone.insert(testing::LiveAccountInPrefix("jane@example.com") + "elsewhere/" + name);
  }
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), gone), "");
}

}  // namespace
}  // namespace kestrova::faults
