// Sign-in names far from an e-mail address: huge, astral, right-to-left, combining, with
// controls or broken UTF-8. Each still gives an account number that names a folder, and the
// lookup finds that folder or says the account is not there.
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "winks/account_winks.h"
#include "account/account_number.h"
#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;

std::string Repeat(std::string_view piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) text += piece;
  return text;
}

struct NameCase {
  const char* label;
  std::string name;
};

// Names the case in test listings, instead of dumping its bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

class SignInNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SignInNameTest, GivesAFolderNumberAndALookup) {
  const std::string& name = GetParam().name;
  const double number = CalcMSNID(name);
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 4294967296.0);
  const std::string folder_name = AccountFolderName(number);
  ASSERT_FALSE(folder_name.empty());
  EXPECT_LE(folder_name.size(), 10u);
  EXPECT_EQ(folder_name.find_first_not_of("0123456789"), std::string::npos) << folder_name;

  // The account is there: its Winks are counted and, on No, left alone.
  AccountFixture account(name);
  account.AddWinks({"a.dat", "b.dat", "c.dat"});
  const TreeSnapshot before = Snapshot(account);
  account.boxes.answer = AnswerNo;
  account.Press();
  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].text, account.Confirmation(2));
  EXPECT_EQ(DiffExceptRemoved(before, Snapshot(account), {}), "");
  const AccountSearch search = FindAccountFolders(name, {account.place()});
  ASSERT_EQ(search.found.size(), 1u);
  EXPECT_EQ(search.found[0].account.host, account.folder.Text(account.account()));
  const std::string tail = "/" + folder_name + "/";
  EXPECT_EQ(search.found[0].account.host.substr(search.found[0].account.host.size() - tail.size()),
            tail);

  // The account is gone: the same name is not found.
  fs::remove_all(account.folder.path() / account.account());
  account.Press();
  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[1].text, account.NotFound());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SignInNameTest,
    ::testing::Values(
        NameCase{"OneMegabyte", Repeat("Winks.Fan+42@Example.com;", 1 << 20)},
        NameCase{"FortyThousandCharacters", Repeat("\xc3\xa9", 2 * 40000)},
        NameCase{"FortyThousandAstral", Repeat("\xf0\x9f\x98\x80", 4 * 40000)},
        NameCase{"Emoji", "\xf0\x9f\x98\x80\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd@example.com"},
        NameCase{"RightToLeft",
                 "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d@\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7.com"},
        NameCase{"RightToLeftOverride", "\xe2\x80\xaemoc.elpmaxe@eno"},
        NameCase{"CombiningMarks", "e\xcc\x81\xcc\x82\xcc\xa3" "a\xcc\x88@example.com"},
        NameCase{"ControlCharacters", "abc\x01\x1b\x7f\t@example.com"},
        NameCase{"BrokenUtf8", "\xff\xfe\xc3(\xe2\x82@\xed\xa0\x80.com"},
        NameCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.label; });

}  // namespace
}  // namespace kestrova::faults
