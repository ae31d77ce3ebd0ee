#include "window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

// A press handed over while the command's own box is up (a click queued behind it) is
// dropped: one confirmation, one delete.
TEST_F(Form1Test, APressWhileTheCommandRunsIsDropped) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat"});
  account_.boxes.while_up = [&] { Press("abc"); };
  account_.boxes.answers = {kIdYes};
  Press("abc");
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.Confirmation(2));
  EXPECT_EQ(shown()[1].text, WinksDeletedText());
  Press("abc");
  ASSERT_EQ(shown().size(), 3u) << "the next press runs again";
  EXPECT_EQ(shown()[2].text, kNoWinks);
}

// A launcher that records each launch and keeps its failure callback, for the test to end the
// started program badly when it likes; `start_error` fails the start itself.
struct HeldLaunches {
  std::vector<std::string> command_lines;
  std::vector<LaunchFailed> on_failure;
  std::error_code start_error;

  Launcher Launch() {
    return [this](std::string_view command_line, int window_style, LaunchFailed failed) {
      command_lines.emplace_back(command_line);
      EXPECT_EQ(window_style, kShowMaximized);
      on_failure.push_back(std::move(failed));
      return LaunchResult{start_error};
    };
  }
};

std::string WebsiteFailure(const std::error_code& error) {
  return "The web site could not be opened:\r\n" + std::string(WebSiteAddress) + "\r\n" +
         error.message();
}

// The link says the same whether the opener cannot start or gives up once started.
TEST(Form1Link, AFailureAtTheStartOrLaterShowsOneErrorBox) {
  const std::error_code no_opener = std::make_error_code(std::errc::no_such_file_or_directory);
  const std::error_code gave_up = std::make_error_code(std::errc::operation_canceled);
  struct Case {
    std::error_code start_error, later_error;
  };
  for (const Case& c : {Case{no_opener, {}}, Case{{}, gave_up}}) {
    ScriptedBoxes boxes;
    HeldLaunches launches;
    launches.start_error = c.start_error;
    Form1 form(boxes, launches.Launch());
    form.Label10_Click();
    ASSERT_EQ(launches.command_lines,
              std::vector<std::string>{"explorer.exe " + std::string(WebSiteAddress)});
    ASSERT_TRUE(launches.on_failure[0]);
    EXPECT_EQ(boxes.shown.size(), c.start_error ? 1u : 0u) << "a box before the end came";
    if (c.later_error) launches.on_failure[0](c.later_error);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, WebsiteFailure(c.start_error ? no_opener : gave_up));
    EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
  }
}

TEST(Form1Link, AnOpenerThatGivesUpAfterTheCloseShowsNothing) {
  ScriptedBoxes boxes;
  HeldLaunches launches;
  Form1 form(boxes, launches.Launch());
  form.Label10_Click();
  form.Form_Unload();
  ASSERT_EQ(launches.on_failure.size(), 2u);
  launches.on_failure[0](std::make_error_code(std::errc::operation_canceled));
  EXPECT_TRUE(boxes.shown.empty());
}

// A second close request, or a front end that forwards both the close and the window's end,
// must not open the web site twice; the close wants to hear of no failure.
TEST(Form1Unload, RunsOnceAndSilently) {
  ScriptedBoxes boxes;
  HeldLaunches launches;
  launches.start_error = std::make_error_code(std::errc::no_such_file_or_directory);
  Form1 form(boxes, launches.Launch());
  form.Form_Unload();
  form.Form_Unload();
  EXPECT_EQ(launches.command_lines,
            std::vector<std::string>{"explorer.exe " + std::string(WebSiteAddress)});
  ASSERT_EQ(launches.on_failure.size(), 1u);
  EXPECT_FALSE(launches.on_failure[0]);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace kestrova
