// The Winks folder changes while the confirmation is up (Messenger, or the user, at work): the
// delete takes what matches when Yes is pressed, and the closing box tells the truth.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/linked_folders_posix.h"
#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;

struct ChangeCase {
  const char* label;
  // Changes the folder while the confirmation is up; `winks` is the Winks3 folder.
  std::function<void(const fs::path& winks)> change;
  std::vector<std::string> gone;   // Winks3 entries of before missing afterwards, by any hand
  std::vector<std::string> added;  // Winks3 entries that the change made and that stay
};

// Names the case in test listings, instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.label; }

class ChangingFolderTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangingFolderTest, DeleteTakesWhatMatchesAtYes) {
  const ChangeCase& c = GetParam();
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat", "c.dat", "d.dat"});
  account.folder.WriteFile(account.winks() + "notes.txt");
  const fs::path winks = account.folder.path() / account.winks();
  const TreeSnapshot before = Snapshot(account);
  account.boxes.answer = [&](std::string_view, int style) {
    if (!testing::AsksYesNo(style)) return kIdOk;
    c.change(winks);
    return kIdYes;
  };

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(3));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  // Afterwards the folder holds what it held less every Wink, plus what the change made that
  // is not a Wink; nothing else anywhere changed.
  TreeSnapshot after = Snapshot(account);
  for (const std::string& name : c.added) {
    EXPECT_EQ(after.erase(account.winks() + name), 1u) << "missing: " << name;
  }
  EXPECT_EQ(DiffExceptRemoved(before, after, InWinks(account, c.gone)), "");
}

void Remove(const fs::path& file) { fs::remove(file); }

void Write(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "new";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ChangingFolderTest,
    ::testing::Values(
        ChangeCase{"SomeVanish",
                   [](const fs::path& w) { Remove(w / "a.dat"), Remove(w / "c.dat"); },
                   {"a.dat", "b.dat", "c.dat", "d.dat"}, {}},
        ChangeCase{"AllVanish",
                   [](const fs::path& w) {
                     for (const char* n : {"a.dat", "b.dat", "c.dat", "d.dat"}) Remove(w / n);
                   },
                   {"a.dat", "b.dat", "c.dat", "d.dat"}, {}},
        ChangeCase{"SomeAppear",
                   [](const fs::path& w) { Write(w / "e.dat"), Write(w / "F.DAT"); },
                   {"a.dat", "b.dat", "c.dat", "d.dat"}, {}},
        ChangeCase{"OthersAppear",
                   [](const fs::path& w) { Write(w / "e.txt"), Write(w / "sub.dat/f.dat"); },
                   {"a.dat", "b.dat", "c.dat", "d.dat"}, {"e.txt", "sub.dat", "sub.dat/f.dat"}},
        ChangeCase{"OneBecomesAFolder",
                   [](const fs::path& w) {
                     Remove(w / "b.dat");
                     Write(w / "b.dat/inner.dat");
                   },
                   {"a.dat", "b.dat", "c.dat", "d.dat"}, {"b.dat", "b.dat/inner.dat"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.label; });

// The Winks folder is swapped for a link to another folder while the box is up: a Winks3
// link is followed, so the Winks it leads to at Yes are the ones that go; the folder moved
// aside stays as it was.
TEST(ChangingFolder, Winks3SwappedForALinkTakesTheWinksItLeadsTo) {
  AccountFixture account;
  account.AddWinks({"a.dat", "b.dat", "c.dat"});
  account.folder.WriteFile("elsewhere/x.dat");
  account.folder.WriteFile("elsewhere/y.dat");
  account.folder.WriteFile("elsewhere/z.txt");
  TreeSnapshot at_yes;
  account.boxes.answer = [&](std::string_view, int style) {
    if (!testing::AsksYesNo(style)) return kIdOk;
    testing::SwapFolderForLinkElsewhere(account.folder, account.winks(),
                                        account.account() + "Winks3.old");
    at_yes = Snapshot(account);
    return kIdYes;
  };

  account.Press();

  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(2));
  EXPECT_EQ(account.boxes.shown[1].text, WinksDeletedText());
  EXPECT_EQ(DiffExceptRemoved(at_yes, Snapshot(account), {"elsewhere/x.dat", "elsewhere/y.dat"}),
            "");
}

}  // namespace
}  // namespace kestrova::faults
