#include "window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
