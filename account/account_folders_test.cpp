#include "account/account_folders.h"

#include <gtest/gtest.h>

#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::TestFolder;

class AccountFoldersTest : public ::testing::Test {
 protected:
  AccountFoldersTest() { folders_.UseMessengerPath(root_.Text("MSN Messenger/")); }

  TestFolder root_;
  AccountFolders folders_;
};

TEST_F(AccountFoldersTest, FindsAnEmptyAccountFolderByItsNumber) {
  root_.MakeFolder("MSN Messenger/999494");
  std::error_code error;
  EXPECT_TRUE(folders_.FindAccountFolder("ABC", error));
  EXPECT_FALSE(error);
  EXPECT_EQ(folders_.sAccountPath(), folders_.sMessengerPath() + "999494\\");
}

TEST_F(AccountFoldersTest, AFailedLookupKeepsTheEarlierAccount) {
  root_.MakeFolder("MSN Messenger/999494/Winks3");
  std::error_code error;
  ASSERT_TRUE(folders_.FindAccountFolder("abc", error));
  const std::string found = folders_.sAccountPath();

  EXPECT_FALSE(folders_.FindAccountFolder("abc ", error));  // the space changes the number
  EXPECT_FALSE(error);
  EXPECT_EQ(folders_.sAccountPath(), found);
}

TEST_F(AccountFoldersTest, AFileIsNotAnAccountFolder) {
  root_.WriteFile("MSN Messenger/999494");
  std::error_code error;
  EXPECT_FALSE(folders_.FindAccountFolder("abc", error));
  EXPECT_TRUE(folders_.sAccountPath().empty());
}

TEST_F(AccountFoldersTest, NothingIsFoundWithoutAMessengerFolder) {
  std::error_code error;
  EXPECT_FALSE(folders_.FindAccountFolder("abc", error));
  EXPECT_FALSE(error);
  EXPECT_TRUE(folders_.sAccountPath().empty());
}

}  // namespace
}  // namespace kestrova
