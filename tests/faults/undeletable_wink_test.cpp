// Winks that cannot be deleted: the others still go, one error box counts the failures and
// names the first with its reason, there is no success message, and the window carries on.
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/folder.h"
#include "testing/immutable_file_posix.h"
#include "tests/faults/account_snapshot.h"
#include "tests/faults/press_as_nobody.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;
using testing::ImmutableFile;

// Mounts a folder again on itself, read-only, for the object's life: nothing in it can then
// be deleted, by root either. Needs root; the mount goes even when the test fails.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const fs::path& folder) : path_(folder) {
    mounted_ = mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    read_only_ = mounted_ && mount(nullptr, path_.c_str(), nullptr,
                                   MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyMount() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

  bool set() const { return read_only_; }

 private:
  fs::path path_;
  bool mounted_ = false;
  bool read_only_ = false;
};

struct LockedCase {
  const char* label;
  std::vector<std::string> winks;
  std::vector<std::string> locked;
  unsigned locked_attributes = 0;  // hidden or system, as Wine marks them
};

// Names the case in test listings, instead of dumping its bytes.
void PrintTo(const LockedCase& c, std::ostream* out) { *out << c.label; }

class UndeletableWinkTest : public ::testing::TestWithParam<LockedCase> {};

TEST_P(UndeletableWinkTest, OthersGoAndOneErrorBoxNamesTheFirstFailure) {
  const LockedCase& c = GetParam();
  AccountFixture account;
  account.AddWinks(c.winks);
  const fs::path winks = account.folder.path() / account.winks();
  std::vector<std::unique_ptr<ImmutableFile>> locks;
  for (const std::string& name : c.locked) {
    if (c.locked_attributes != 0 &&
        !account.folder.SetAttributes(account.winks() + name, c.locked_attributes)) {
      GTEST_SKIP() << "this file system keeps no hidden or system attributes";
    }
    locks.push_back(std::make_unique<ImmutableFile>(winks / name));
    if (!locks.back()->set()) {
      GTEST_SKIP() << "this file system or user cannot set the immutable flag (chattr +i); "
                      "the undeletable-Wink case is not exercised here";
    }
  }
  std::vector<std::string> deletable;
  for (const std::string& name : c.winks) {
    if (std::find(c.locked.begin(), c.locked.end(), name) == c.locked.end()) {
      deletable.push_back(name);
    }
  }
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(static_cast<int>(c.winks.size()) - 1));
  const ShownBox& report = account.boxes.shown[1];
  EXPECT_EQ(report.style, kErrorStyle);
  EXPECT_EQ(report.text.rfind(std::to_string(c.locked.size()) + " of the Winks could not be "
                              "deleted", 0),
            0u)
      << report.text;
  // The first failure is whichever the listing met first; it must be one of the locked files,
  // named in full as the user finds it on disk, with the system's reason.
  const bool names_a_locked_file =
      std::any_of(c.locked.begin(), c.locked.end(), [&](const std::string& name) {
        return report.text.find((account.folder.path() / (account.winks() + name)).string()) !=
               std::string::npos;
      });
  EXPECT_TRUE(names_a_locked_file) << report.text;
  EXPECT_NE(report.text.find(std::strerror(EPERM)), std::string::npos) << report.text;

  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), InWinks(account, deletable)), "");

  // The window carries on: the next press sees only what is left.
  account.boxes.answer = AnswerNo;
  account.Press();
  ASSERT_EQ(account.boxes.shown.size(), 3u);
  const int left = static_cast<int>(c.locked.size()) - 1;
  EXPECT_EQ(account.boxes.shown[2].text,
            left < 1 ? std::string(kNoWinks) : account.Confirmation(left));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UndeletableWinkTest,
    ::testing::Values(
        LockedCase{"OneOfFour", {"a.dat", "b.dat", "c.dat", "d.dat"}, {"c.dat"}},
        LockedCase{"TwoOfFive", {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}, {"b.dat", "e.dat"}},
        LockedCase{"AllThree", {"a.dat", "b.dat", "c.dat"}, {"a.dat", "b.dat", "c.dat"}},
        // The listing after the delete must see the hidden and system ones that stayed too.
        LockedCase{"AHiddenOne", {"a.dat", "b.dat", "c.dat"}, {"b.dat"}, kAttributeHidden},
        LockedCase{"ASystemOne", {"a.dat", "b.dat", "c.dat"}, {"c.dat"}, kAttributeSystem}),
    [](const ::testing::TestParamInfo<LockedCase>& info) { return info.param.label; });

// A read-only Winks folder makes every deletion fail, and the box says so for all of them.
TEST(UndeletableWink, ReadOnlyFolderFailsEveryWinkAndSaysSo) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat", "c.dat"});
  const fs::path winks = account.folder.path() / account.winks();
  fs::permissions(winks, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const TreeSnapshot before = Snapshot(account);

  const std::vector<ShownBox> shown = PressBoundByModes(account);
  const TreeSnapshot after = Snapshot(account);
  fs::permissions(winks, fs::perms::owner_write, fs::perm_options::add);

  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, account.Confirmation(2));
  EXPECT_EQ(shown[1].style, kErrorStyle);
  EXPECT_EQ(shown[1].text.rfind("3 of the Winks could not be deleted", 0), 0u) << shown[1].text;
  EXPECT_NE(shown[1].text.find(std::strerror(EACCES)), std::string::npos) << shown[1].text;
  EXPECT_EQ(DiffExceptRemoved(before, after, {}), "");
}

// Winks3 on a read-only mount: every delete is refused, and the box counts them all.
TEST(UndeletableWink, ReadOnlyMountFailsEveryWinkAndSaysSo) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat", "c.dat", "keep.txt"});
  const TreeSnapshot before = Snapshot(account);
  ReadOnlyMount read_only(account.folder.path() / account.winks());
  if (!read_only.set()) GTEST_SKIP() << "mounting needs root (mount --bind, remount ro)";

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(2));
  const ShownBox& report = account.boxes.shown[1];
  EXPECT_EQ(report.style, kErrorStyle);
  EXPECT_EQ(report.text.rfind("3 of the Winks could not be deleted. The first:\r\n" +
                                  (account.folder.path() / account.winks()).string(), 0),
            0u)
      << report.text;
  EXPECT_NE(report.text.find(std::strerror(EROFS)), std::string::npos) << report.text;
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");

  // The window carries on, and still offers them all.
  account.boxes.answer = AnswerNo;
  account.Press();
  ASSERT_EQ(account.boxes.shown.size(), 3u);
  EXPECT_EQ(account.boxes.shown[2].text, account.Confirmation(2));
}

}  // namespace
}  // namespace kestrova::faults
