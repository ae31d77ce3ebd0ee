// Volume: a Winks folder of 40,000 files, and the button pressed again and again. The counts
// stay exact, every answer repeats, and nothing is left open (the sanitizer build also checks
// for leaked memory at exit).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(ManyWinks, FortyThousandAreShownAs39999AndAllGo) {
  AccountFixture account;
  std::vector<std::string> names;
  for (int i = 0; i < 40000; ++i) names.push_back("wink" + std::to_string(i) + ".dat");
  account.AddWinks(names);
  account.folder.WriteFile(account.winks() + "keep.txt");
  const TreeSnapshot before = Snapshot(account);

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(39999));
  EXPECT_NE(account.boxes.shown[0].text.find("There are 39999 Winks"), std::string::npos);
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), InWinks(account, names)), "");
}

// Each press gives the same single box, whatever the state, and holds nothing open after it.
TEST(ManyWinks, RepeatedPressesGiveTheSameAnswer) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat", "c.dat"});
  account.boxes.answer = AnswerNo;
  const TreeSnapshot before = Snapshot(account);
  const std::size_t descriptors = OpenDescriptors();

  constexpr int kPresses = 300;
  for (int i = 0; i < kPresses; ++i) {
    account.Press();                                     // Winks there, answered No
    account.form.Command1_Click("nobody@example.com");  // no such account
  }
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");
  fs::rename(account.folder.path() / account.winks(),
             account.folder.path() / account.account() / "Moved");
  for (int i = 0; i < kPresses; ++i) account.Press();  // no Winks folder

  ASSERT_EQ(account.boxes.shown.size(), 3u * kPresses);
  for (int i = 0; i < kPresses; ++i) {
    EXPECT_EQ(account.boxes.shown[2 * i].text, account.Confirmation(2)) << "press " << i;
    EXPECT_EQ(account.boxes.shown[2 * i + 1].text, account.NotFound()) << "press " << i;
    EXPECT_EQ(account.boxes.shown[2 * kPresses + i].text, kNoWinks) << "press " << i;
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

// Pressing Yes each time: the first press deletes, every later one finds nothing.
TEST(ManyWinks, PressesAfterADeletionFindNoWinks) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat"});
  const std::size_t descriptors = OpenDescriptors();
  for (int i = 0; i < 100; ++i) account.Press();
  ASSERT_EQ(account.boxes.shown.size(), 101u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(1));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  for (std::size_t i = 2; i < account.boxes.shown.size(); ++i) {
    EXPECT_EQ(account.boxes.shown[i].text, kNoWinks) << "press " << i;
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
}  // namespace kestrova::faults
