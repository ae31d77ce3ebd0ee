#include "winks/account_winks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/account_number.h"
#include "testing/account_fixture.h"

namespace kestrova {
namespace {

using testing::AccountFixture;

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The account of "abc" in the place where the program looks for it.
class AccountFoldersTest : public ::testing::Test {
 protected:
  AccountSearch Find(std::string_view sign_in_name) const {
    return FindAccountFolders(sign_in_name, {account_.place()});
  }

  AccountFixture account_{"abc"};
};

TEST_F(AccountFoldersTest, FindsAnEmptyAccountFolderByItsNumber) {
  const AccountSearch search = Find("ABC");
  EXPECT_FALSE(search.error);
  ASSERT_EQ(search.found.size(), 1u);
  const AccountFolder& found = search.found[0];
  EXPECT_EQ(found.place, account_.place());
  EXPECT_EQ(found.account.host, found.messenger.host + "999494" + kSeparator);
  EXPECT_EQ(found.account.host, account_.folder.Text(account_.account()));
}

TEST_F(AccountFoldersTest, WhatIsNotAnAccountFolderIsNotFound) {
  EXPECT_TRUE(Find("abc ").found.empty());  // the space changes the number

  const std::filesystem::path folder =
      (account_.folder.path() / account_.account()).parent_path();
  std::filesystem::remove(folder);
  EXPECT_TRUE(Find("abc").found.empty());

  std::ofstream(folder) << "a file where the account folder would be";
  const AccountSearch search = Find("abc");
  EXPECT_TRUE(search.found.empty());
  EXPECT_FALSE(search.error);
}

// In each place MSN 7's store comes first, then Windows Live's, named by the sign-in name.
TEST_F(AccountFoldersTest, FindsWindowsLivesAccountFolderAfterMsnSevens) {
  const testing::TestFolder& live = account_.AddLiveAccount();
  const AccountSearch search = Find("abc");
  ASSERT_EQ(search.found.size(), 2u);
  EXPECT_EQ(search.found[0].store, &kMsn7Store);
  EXPECT_EQ(search.found[1].store, &kWindowsLiveStore);
  const FolderPath& messenger = search.found[1].messenger;
  const std::string tail = std::string("Microsoft") + kSeparator + "Messenger" + kSeparator;
  ASSERT_GT(messenger.host.size(), tail.size());
  EXPECT_EQ(messenger.host.substr(messenger.host.size() - tail.size()), tail);
  EXPECT_EQ(search.found[1].account.host, messenger.host + "abc" + kSeparator);
  EXPECT_EQ(search.found[1].account.host, live.Text());

  std::filesystem::remove(account_.folder.path() / account_.account());
  const AccountSearch live_only = Find("abc");
  ASSERT_EQ(live_only.found.size(), 1u);
  EXPECT_EQ(live_only.found[0].store, &kWindowsLiveStore);
}

// The sign-in name becomes a folder name in Windows Live's store: a name that would reach
// another folder (another account, the folders above) is not looked up there at all.
TEST_F(AccountFoldersTest, ANameThatIsNoPlainFolderNameReachesNoFolder) {
  account_.AddLiveAccount();
  account_.AddLiveWinks({"a", "b"});
  using namespace std::string_literals;
  for (const std::string& name :
       {"*"s, "a*"s, "ab?"s, "abc/../abc"s, "abc\\..\\abc"s, ".."s, "."s, ""s, "abc\0"s,
        "abc\0x"s, "abc."s, "abc "s, "abc:x"s, "ab\"c"s, "a<b"s, "a|b"s, "abc\n"s}) {
    for (const AccountFolder& found : Find(name).found) {
      EXPECT_NE(found.store, &kWindowsLiveStore) << "\"" << name << "\"";
    }
  }
  ASSERT_EQ(Find("ABC").found.size(), 2u) << "the plain name is found";
}

TEST_F(AccountFoldersTest, NoPlaceFindsNothing) {
  const AccountSearch search = FindAccountFolders("abc", {});
  EXPECT_TRUE(search.found.empty());
  EXPECT_FALSE(search.error);
}

}  // namespace
}  // namespace kestrova
