#include "window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_attributes.h"
#include "platform/program_launch.h"
#include "testing/account_fixture.h"
#include "window/dialog_layout.h"

namespace kestrova {
namespace {

using testing::AccountFixture;
using testing::ScriptedBoxes;

class Form1Test : public ::testing::Test {
 protected:
  void Press(std::string_view sign_in_name) { account_.form.Command1_Click(sign_in_name); }
  const std::vector<testing::ShownBox>& shown() const { return account_.boxes.shown; }

  AccountFixture account_{"abc"};
};

TEST_F(Form1Test, AnUnknownAccountIsReported) {
  account_.AddWinks({"a.dat", "b.dat"});
  Press("abc ");  // a trailing space gives another number
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text.substr(0, kAccountNotFound.size()), kAccountNotFound);
  EXPECT_EQ(shown()[0].style, kErrorStyle);
  EXPECT_TRUE(account_.HasWink("a.dat") && account_.HasWink("b.dat"));
}

TEST_F(Form1Test, OneFileOrNoneMeansNoWinksAndNothingIsDeleted) {
  for (const bool with_file : {false, true}) {
    account_.boxes.shown.clear();
    account_.AddWinks({});
    if (with_file) account_.AddWinks({"only.dat"});
    Press("abc");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "No Winks exist for this user!");
    EXPECT_EQ(shown()[0].style, kErrorStyle);
  }
  EXPECT_TRUE(account_.HasWink("only.dat"));
}

TEST_F(Form1Test, YesDeletesEveryWinkAndSaysSo) {
  account_.AddWinks({"a.dat", "b.dat", "keep.txt"});
  account_.boxes.answers = {kIdYes};
  Press("ABC");

  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.Confirmation(1));
  EXPECT_EQ(shown()[0].text.substr(0, ConfirmationText(1).size()),
            "There are 1 Winks for that user.\r\nWould you like to delete all of them? (This "
            "includes the default MSN Messenger Winks)");
  EXPECT_EQ(shown()[0].style, kConfirmStyle);
  EXPECT_EQ(shown()[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_EQ(shown()[1].style, kInformationStyle);
  EXPECT_FALSE(account_.HasWink("a.dat"));
  EXPECT_FALSE(account_.HasWink("b.dat"));
  EXPECT_TRUE(account_.HasWink("keep.txt"));

  // A second press finds nothing left.
  Press("abc");
  ASSERT_EQ(shown().size(), 3u);
  EXPECT_EQ(shown()[2].text, "No Winks exist for this user!");
}

TEST_F(Form1Test, AnyAnswerButYesDeletesNothingAndShowsNothingMore) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat"});
  for (const int answer : {kIdNo, kIdCancel}) {
    account_.boxes.shown.clear();
    account_.boxes.answers = {answer};
    Press("abc");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, account_.Confirmation(2));
  }
  EXPECT_TRUE(account_.HasWink("a.dat") && account_.HasWink("b.dat") && account_.HasWink("c.dat"));
}

TEST_F(Form1Test, HiddenAndSystemWinksAreCountedAndDeleted) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat", "d.dat"});
  const std::string& winks = account_.winks();
  if (!account_.folder.SetAttributes(winks + "b.dat", kAttributeHidden) ||
      !account_.folder.SetAttributes(winks + "c.dat", kAttributeSystem) ||
      !account_.folder.SetAttributes(winks + "d.dat", kAttributeHidden | kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }
  account_.boxes.answers = {kIdYes};
  Press("abc");
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.Confirmation(3));
  EXPECT_EQ(shown()[1].style, kInformationStyle);
  EXPECT_FALSE(account_.HasWink("b.dat") || account_.HasWink("c.dat") ||
               account_.HasWink("d.dat"));
}

TEST_F(Form1Test, ReadOnlyWinksAreDeletedToo) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat"});
  for (const char* name : {"a.dat", "c.dat"}) {
    std::filesystem::permissions(account_.folder.path() / account_.winks() / name,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
  account_.boxes.answers = {kIdYes};
  Press("abc");
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_FALSE(account_.HasWink("a.dat") || account_.HasWink("b.dat") ||
               account_.HasWink("c.dat"));
}

// Winks that someone else deletes while the confirmation is up are gone, as agreed: not a
// failure.
TEST_F(Form1Test, WinksThatVanishWhileTheBoxIsUpAreNoFailure) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat"});
  account_.boxes.while_up = [&] {
    std::filesystem::remove(account_.folder.path() / account_.winks() / "a.dat");
    std::filesystem::remove(account_.folder.path() / account_.winks() / "c.dat");
  };
  account_.boxes.answers = {kIdYes};
  Press("abc");
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.Confirmation(2));
  EXPECT_EQ(shown()[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_EQ(shown()[1].style, kInformationStyle);
  EXPECT_FALSE(account_.HasWink("b.dat"));
}

// The Messenger data folder is the first place's from Load on; the account folder is the one
// found, and a later lookup that fails keeps it.
TEST_F(Form1Test, TheFoldersFollowTheLastAccountFound) {
  const std::string messenger = account_.form.sMessengerPath();
  const std::string tail = "\\Microsoft\\MSN Messenger\\";
  ASSERT_GT(messenger.size(), tail.size());
  EXPECT_EQ(messenger.substr(messenger.size() - tail.size()), tail);
  EXPECT_EQ(account_.form.sAccountPath(), "");

  account_.AddWinks({"a.dat", "b.dat"});
  account_.boxes.answers = {kIdNo};
  Press("abc");
  EXPECT_EQ(account_.form.sAccountPath(), messenger + "999494\\");
  Press("abc ");
  EXPECT_EQ(account_.form.sAccountPath(), messenger + "999494\\");
  EXPECT_EQ(account_.form.sMessengerPath(), messenger);
}

// A second close request, or a front end that forwards both the close and the window's end,
// must not open the web site twice.
TEST(Form1Unload, RunsOnce) {
  ScriptedBoxes boxes;
  std::vector<std::string> launched;
  Form1 form(boxes, [&](std::string_view command_line, int window_style) {
    launched.emplace_back(command_line);
    EXPECT_EQ(window_style, kShowMaximized);
    return LaunchResult{1, {}};
  });
  form.Form_Unload();
  form.Form_Unload();
  EXPECT_EQ(launched, std::vector<std::string>{"explorer.exe " + std::string(WebSiteAddress)});
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace kestrova
