#include "account/account_folders.h"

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

// The account of "abc" in the place where the program looks for it.
class AccountFoldersTest : public ::testing::Test {
 protected:
  AccountSearch Find(std::string_view sign_in_name) const {
    return FindAccountFolders(sign_in_name, {account_.place()}, nullptr);
  }

  AccountFixture account_{"abc"};
};

TEST_F(AccountFoldersTest, FindsAnEmptyAccountFolderByItsNumber) {
  const AccountSearch search = Find("ABC");
  EXPECT_FALSE(search.error);
  ASSERT_EQ(search.found.size(), 1u);
  const AccountFolder& found = search.found[0];
  EXPECT_EQ(found.place, account_.place());
  EXPECT_EQ(found.account.text, found.messenger.text + "999494\\");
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

TEST_F(AccountFoldersTest, NoPlaceFindsNothing) {
  const AccountSearch search = FindAccountFolders("abc", {}, nullptr);
  EXPECT_TRUE(search.found.empty());
  EXPECT_FALSE(search.error);
}

}  // namespace
}  // namespace kestrova
