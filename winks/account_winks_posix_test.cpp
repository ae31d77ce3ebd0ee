// DeleteWinks on Linux when the folder changes between the delete and the listing after it,
// and the choice among an account's places, on real folders.
#include "winks/account_winks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testing/folder_open_gate_posix.h"
#include "testing/immutable_file_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::FolderOpenGate;
using testing::TestFolder;

// Deletes the MSN 7 Winks of the account folder `account`.
WinksLeft DeleteWinksIn(const TestFolder& account) {
  return DeleteWinks(WinksFolder(account.Folder(), kMsn7Store), kMsn7Store);
}

// One of the two reads of the folder is refused: the delete's (the listing after it still
// finds the Winks, but the delete's failure is the answer), or the listing's after a delete
// that went through (no Wink may then be taken as gone). Either way it is a failure.
TEST(DeleteWinksPosix, AFolderThatOneOfTheReadsCannotReadIsAFailure) {
  for (const int refused_open : {0, 1}) {
    SCOPED_TRACE(refused_open == 0 ? "the delete's read" : "the listing's read");
    TestFolder account;
    account.WriteFile("Winks3/a.dat");
    account.WriteFile("Winks3/b.dat");
    const FolderOpenGate gate(account.path() / "Winks3",
                              [&](int open) { return open != refused_open; });
    if (!gate.set()) GTEST_SKIP() << "fanotify's permission events need CAP_SYS_ADMIN";

    const WinksLeft left = DeleteWinksIn(account);
    EXPECT_EQ(left.count, 0);
    EXPECT_EQ(left.error, std::errc::operation_not_permitted) << left.error.message();
    if (refused_open == 0) {
      EXPECT_TRUE(account.Exists("Winks3/a.dat") && account.Exists("Winks3/b.dat"));
    }
  }
}

// A Wink that the delete never refused but the listing after it finds (here one written in
// between) is still there, and named.
TEST(DeleteWinksPosix, AWinkFoundAfterTheDeleteIsStillThere) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  const FolderOpenGate gate(account.path() / "Winks3", [&](int open) {
    if (open == 1) account.WriteFile("Winks3/late.dat");
    return true;
  });
  if (!gate.set()) GTEST_SKIP() << "fanotify's permission events need CAP_SYS_ADMIN";

  const WinksLeft left = DeleteWinksIn(account);
  EXPECT_EQ(left.count, 1);
  EXPECT_EQ(left.first_path, account.Text("Winks3/late.dat"));
  EXPECT_EQ(left.error, WinksError::kStillThere) << left.error.message();
  EXPECT_FALSE(account.Exists("Winks3/a.dat") || account.Exists("Winks3/b.dat"));
}

// Both fail to read the folder (the delete is refused its open, then the listing meets a loop
// of links put in its place): the delete's own failure is said.
TEST(DeleteWinksPosix, WhenBothCannotReadTheDeletesFailureIsSaid) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  const std::filesystem::path winks = account.path() / "Winks3";
  const FolderOpenGate gate(winks, [&](int open) {
    if (open == 0) {
      std::filesystem::rename(winks, account.path() / "moved");
      std::filesystem::create_symlink("Winks3", winks);
    }
    return false;
  });
  if (!gate.set()) GTEST_SKIP() << "fanotify's permission events need CAP_SYS_ADMIN";

  const WinksLeft left = DeleteWinksIn(account);
  EXPECT_EQ(left.count, 0);
  EXPECT_EQ(left.error, std::errc::operation_not_permitted) << left.error.message();
}

// The system refused a Wink that is gone by the listing after the delete, while another stayed:
// the one that stayed is named, with the reason that holds for it.
TEST(DeleteWinksPosix, AWinkRefusedAndGoneSinceIsNotTheOneNamed) {
  TestFolder account;
  account.WriteFile("Winks3/a.dat");
  account.WriteFile("Winks3/b.dat");
  std::optional<testing::ImmutableFile> locked(std::in_place, account.path() / "Winks3/a.dat");
  if (!locked->set()) GTEST_SKIP() << "needs root and a file system that keeps chattr +i";
  const FolderOpenGate gate(account.path() / "Winks3", [&](int open) {
    if (open == 1) {
      locked.reset();
      std::filesystem::remove(account.path() / "Winks3/a.dat");
      account.WriteFile("Winks3/late.dat");
    }
    return true;
  });
  if (!gate.set()) GTEST_SKIP() << "fanotify's permission events need CAP_SYS_ADMIN";

  const WinksLeft left = DeleteWinksIn(account);
  EXPECT_EQ(left.count, 1);
  EXPECT_EQ(left.first_path, account.Text("Winks3/late.dat"));
  EXPECT_EQ(left.error, WinksError::kStillThere) << left.error.message();
}

}  // namespace
}  // namespace kestrova
