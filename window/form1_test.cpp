#include "window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_attributes.h"
#include "platform/program_launch.h"
#include "testing/scripted_boxes.h"
#include "testing/test_folders.h"
#include "window/dialog_layout.h"

namespace kestrova {
namespace {

using testing::ScriptedBoxes;
using testing::TestFolder;

class Form1Test : public ::testing::Test {
 protected:
  Form1Test() : form_(boxes_) { form_.UseMessengerPath(root_.Text("MSN Messenger/")); }

  // Gives the account of the sign-in name "abc" these Winks.
  void AddWinks(std::initializer_list<const char*> names) {
    root_.MakeFolder("MSN Messenger/999494/Winks3");
    for (const char* name : names) root_.WriteFile(std::string("MSN Messenger/999494/Winks3/") + name);
  }
  bool Has(const char* name) const {
    return root_.Exists(std::string("MSN Messenger/999494/Winks3/") + name);
  }

  TestFolder root_;
  ScriptedBoxes boxes_;
  Form1 form_;
};

TEST_F(Form1Test, AnUnknownAccountIsReported) {
  AddWinks({"a.dat", "b.dat"});
  form_.Command1_Click("abc ");  // a trailing space gives another number
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "That account could not be found on this computer!");
  EXPECT_EQ(boxes_.shown[0].style, 16);
}

TEST_F(Form1Test, OneFileOrNoneMeansNoWinksAndNothingIsDeleted) {
  for (const bool with_file : {false, true}) {
    boxes_.shown.clear();
    AddWinks({});
    if (with_file) AddWinks({"only.dat"});
    form_.Command1_Click("abc");
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "No Winks exist for this user!");
    EXPECT_EQ(boxes_.shown[0].style, 16);
  }
  EXPECT_TRUE(Has("only.dat"));
}

TEST_F(Form1Test, YesDeletesEveryWinkAndSaysSo) {
  AddWinks({"a.dat", "b.dat", "keep.txt"});
  boxes_.answers = {kIdYes};
  form_.Command1_Click("ABC");

  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text,
            "There are 1 Winks for that user.\r\nWould you like to delete all of them? (This "
            "includes the default MSN Messenger Winks)");
  EXPECT_EQ(boxes_.shown[0].style, 308);
  EXPECT_EQ(boxes_.shown[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_EQ(boxes_.shown[1].style, 64);
  EXPECT_FALSE(Has("a.dat"));
  EXPECT_FALSE(Has("b.dat"));
  EXPECT_TRUE(Has("keep.txt"));

  // A second press finds nothing left.
  form_.Command1_Click("abc");
  ASSERT_EQ(boxes_.shown.size(), 3u);
  EXPECT_EQ(boxes_.shown[2].text, "No Winks exist for this user!");
}

TEST_F(Form1Test, AnyAnswerButYesDeletesNothingAndShowsNothingMore) {
  AddWinks({"a.dat", "b.dat", "c.dat"});
  for (const int answer : {kIdNo, kIdCancel}) {
    boxes_.shown.clear();
    boxes_.answers = {answer};
    form_.Command1_Click("abc");
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text.substr(0, 12), "There are 2 ");
  }
  EXPECT_TRUE(Has("a.dat") && Has("b.dat") && Has("c.dat"));
}

TEST_F(Form1Test, HiddenAndSystemWinksAreCountedAndDeleted) {
  AddWinks({"a.dat", "b.dat", "c.dat", "d.dat"});
  const std::string winks = "MSN Messenger/999494/Winks3/";
  if (!root_.SetAttributes(winks + "b.dat", kAttributeHidden) ||
      !root_.SetAttributes(winks + "c.dat", kAttributeSystem) ||
      !root_.SetAttributes(winks + "d.dat", kAttributeHidden | kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }
  boxes_.answers = {kIdYes};
  form_.Command1_Click("abc");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text.substr(0, 12), "There are 3 ");
  EXPECT_EQ(boxes_.shown[1].style, 64);
  EXPECT_FALSE(Has("b.dat") || Has("c.dat") || Has("d.dat"));
}

TEST_F(Form1Test, ReadOnlyWinksAreDeletedToo) {
  AddWinks({"a.dat", "b.dat", "c.dat"});
  for (const char* name : {"a.dat", "c.dat"}) {
    std::filesystem::permissions(root_.path() / "MSN Messenger/999494/Winks3" / name,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
  boxes_.answers = {kIdYes};
  form_.Command1_Click("abc");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_FALSE(Has("a.dat") || Has("b.dat") || Has("c.dat"));
}

// Winks that someone else deletes while the confirmation is up are gone, as agreed: not a
// failure.
TEST_F(Form1Test, WinksThatVanishWhileTheBoxIsUpAreNoFailure) {
  AddWinks({"a.dat", "b.dat", "c.dat"});
  boxes_.while_up = [&] {
    std::filesystem::remove(root_.path() / "MSN Messenger/999494/Winks3/a.dat");
    std::filesystem::remove(root_.path() / "MSN Messenger/999494/Winks3/c.dat");
  };
  boxes_.answers = {kIdYes};
  form_.Command1_Click("abc");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text.substr(0, 12), "There are 2 ");
  EXPECT_EQ(boxes_.shown[1].text, "Winks deleted!\r\nYou should now restart MSN Messenger.");
  EXPECT_EQ(boxes_.shown[1].style, 64);
  EXPECT_FALSE(Has("b.dat"));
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
    EXPECT_EQ(boxes.shown[0].style, kMbOk + kMbIconError);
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
