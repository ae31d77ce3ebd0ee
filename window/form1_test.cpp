#include "window/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/folder.h"
#include "platform/launch/program_launch.h"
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
  Press("abc ");  // a trailing space gives another number, and the box points it out
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, account_.NotFound() + "\r\n\r\n" + std::string(kStraySpace));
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

// Windows Live Messenger's store of the account, beside MSN 7's (whose folder the fixture
// always makes, empty). On Windows every fixture of a sign-in name shares one folder: a test
// makes one fixture at a time.
class WindowsLiveTest : public ::testing::Test {
 protected:
  void Press() { account_.Press(); }
  const std::vector<testing::ShownBox>& shown() const { return account_.boxes.shown; }

  AccountFixture account_{"jane@example.com"};
};

// What counts is the ".dt2" files, hidden and system ones too, never a folder, and the number
// is offered as it is.
TEST(WindowsLive, TheAnimationsAreTheWinksCountedAsTheyAre) {
  struct Case {
    const char* label;
    std::initializer_list<std::string_view> files;
    std::initializer_list<std::string_view> folders;
    int shown;  // 0: no Winks
  };
  const Case cases[] = {
      {"animations alone", {"a.dt2", "b.dt2"}, {}, 2},
      {"one whole Wink", {"a.dt2", "a.id2", "a.png"}, {}, 1},
      {"parts without an animation", {"a.id2", "a.png", "b.png"}, {}, 0},
      {"a folder named like one", {"a.dt2"}, {"x.dt2"}, 1},
      {"other files", {"a.DT2", "desktop.ini", "b.dat", "c.dt2.bak", "d.dt", "e.dt22"}, {}, 1},
  };
  for (const Case& c : cases) {
    AccountFixture account("jane@example.com");
    account.AddLiveFiles(c.files);
    for (const std::string_view name : c.folders) {
      account.AddLiveAccount().MakeFolder(AccountFixture::kLiveWinks + std::string(name));
    }
    account.boxes.answer = testing::AnswerNo;
    account.Press();
    ASSERT_EQ(account.boxes.shown.size(), 1u) << c.label;
    EXPECT_EQ(account.boxes.shown[0].text,
              c.shown == 0 ? std::string(kNoWinks) : account.LiveConfirmation(c.shown))
        << c.label;
  }
}

TEST_F(WindowsLiveTest, HiddenAndSystemAnimationsCount) {
  account_.AddLiveFiles({"a.dt2", "b.dt2", "c.dt2", "d.png"});
  const std::string winks = AccountFixture::kLiveWinks;
  const testing::TestFolder& live = account_.AddLiveAccount();
  if (!live.SetAttributes(winks + "b.dt2", kAttributeHidden) ||
      !live.SetAttributes(winks + "c.dt2", kAttributeHidden | kAttributeSystem) ||
      !live.SetAttributes(winks + "d.png", kAttributeSystem)) {
    GTEST_SKIP() << "this file system keeps no hidden or system attributes";
  }
  account_.boxes.answers = {kIdYes};
  Press();
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.LiveConfirmation(3));
  EXPECT_EQ(shown()[1].text, WinksDeletedText());
  for (const char* name : {"a.dt2", "b.dt2", "c.dt2", "d.png"}) {
    EXPECT_FALSE(account_.HasLiveFile(name)) << name;
  }
}

// Yes takes the three parts of every Wink, read-only ones too, and nothing else: not the
// other files, not a folder named like a part, not the other folders of the object store.
TEST_F(WindowsLiveTest, YesDeletesTheThreePartsOfEveryWinkAndNothingElse) {
  account_.AddLiveWinks({"3Gc+Yw==", "k9+pQ="});
  account_.AddLiveFiles({"loose.png", "desktop.ini", "notes.txt", "old.dat"});
  const testing::TestFolder& live = account_.AddLiveAccount();
  live.WriteFile(AccountFixture::kLiveWinks + std::string("x.dt2/inner.dt2"));
  live.WriteFile("ObjectStore/Emoticons/e.png");
  live.WriteFile("ObjectStore/DisplayPictures/d.dt2");
  live.WriteFile("ObjectStore/Winks3.png");
  account_.AddWinks({"b.dat"});  // MSN 7's store comes first, and has no Winks to delete
  std::filesystem::permissions(
      live.path() / AccountFixture::kLiveWinks / "3Gc+Yw==.id2",
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
          std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);

  account_.boxes.answers = {kIdYes};
  Press();
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.LiveConfirmation(2));
  EXPECT_EQ(shown()[0].style, kConfirmStyle);
  EXPECT_EQ(shown()[1].text, WinksDeletedText());
  EXPECT_EQ(shown()[1].style, kInformationStyle);
  for (const char* gone : {"3Gc+Yw==.dt2", "3Gc+Yw==.id2", "3Gc+Yw==.png", "k9+pQ=.dt2",
                           "k9+pQ=.id2", "k9+pQ=.png", "loose.png"}) {
    EXPECT_FALSE(account_.HasLiveFile(gone)) << gone;
  }
  for (const char* kept : {"desktop.ini", "notes.txt", "old.dat", "x.dt2/inner.dt2"}) {
    EXPECT_TRUE(account_.HasLiveFile(kept)) << kept;
  }
  for (const char* kept : {"ObjectStore/Emoticons/e.png", "ObjectStore/DisplayPictures/d.dt2",
                           "ObjectStore/Winks3.png"}) {
    EXPECT_TRUE(live.Exists(kept)) << kept;
  }
  EXPECT_TRUE(account_.HasWink("b.dat")) << "MSN 7's lone Wink is no Wink, and stays";

  Press();
  ASSERT_EQ(shown().size(), 3u);
  EXPECT_EQ(shown()[2].text, kNoWinks);
}

// Place by place, MSN 7's store before Windows Live's: each press acts on the first store with
// Winks to delete; with none anywhere, the first that holds the account says so.
TEST_F(WindowsLiveTest, MsnSevenComesFirstThenWindowsLive) {
  account_.AddWinks({"a.dat", "b.dat", "c.dat"});
  account_.AddLiveWinks({"w1", "w2", "w3", "w4"});
  account_.boxes.answer = [](std::string_view, int style) {
    return testing::AsksYesNo(style) ? kIdYes : kIdOk;
  };
  Press();
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].text, account_.Confirmation(2));
  EXPECT_EQ(shown()[1].text, WinksDeletedText());
  EXPECT_FALSE(account_.HasWink("a.dat") || account_.HasWink("c.dat"));
  EXPECT_TRUE(account_.HasLiveFile("w1.dt2")) << "one press, one store";
  Press();
  Press();
  ASSERT_EQ(shown().size(), 5u);
  EXPECT_EQ(shown()[2].text, account_.LiveConfirmation(4));
  EXPECT_EQ(shown()[3].text, WinksDeletedText());
  EXPECT_FALSE(account_.HasLiveFile("w1.dt2") || account_.HasLiveFile("w4.png"));
  EXPECT_EQ(shown()[4].text, kNoWinks);
}

TEST(WindowsLive, WhichStoreAnswers) {
  enum Answer { kMsn7Offer, kLiveOffer, kNoWinksBox, kNotFoundBox };
  struct Case {
    const char* label;
    int msn7_files;  // -1: no MSN 7 account folder
    int live_winks;  // -1: no Windows Live account folder
    Answer answer;
    int shown;
  };
  const Case cases[] = {
      {"a lone MSN 7 Wink", 1, 2, kLiveOffer, 2},
      {"Windows Live alone", -1, 1, kLiveOffer, 1},
      {"MSN 7 alone", 3, -1, kMsn7Offer, 2},
      {"no Winks in either", 1, 0, kNoWinksBox, 0},
      {"an empty Windows Live account alone", -1, 0, kNoWinksBox, 0},
      {"neither", -1, -1, kNotFoundBox, 0},
  };
  for (const Case& c : cases) {
    AccountFixture account("jane@example.com");
    if (c.msn7_files < 0) {
      std::filesystem::remove_all(account.folder.path() / account.account());
    }
    for (int i = 0; i < c.msn7_files; ++i) account.AddWinks({"w" + std::to_string(i) + ".dat"});
    if (c.live_winks >= 0) account.AddLiveAccount();
    for (int i = 0; i < c.live_winks; ++i) account.AddLiveWinks({"L" + std::to_string(i)});
    account.boxes.answer = testing::AnswerNo;
    account.Press();
    const std::string expected[] = {account.Confirmation(c.shown),
                                    account.LiveConfirmation(c.shown), std::string(kNoWinks),
                                    account.NotFound()};
    ASSERT_EQ(account.boxes.shown.size(), 1u) << c.label;
    EXPECT_EQ(account.boxes.shown[0].text, expected[c.answer]) << c.label;
  }
}

// The account folder is the sign-in name, letter case aside; anything else in the name
// counts, a stray space too.
TEST(WindowsLive, TheFolderIsTheSignInNameLetterCaseAside) {
  AccountFixture account("Jane@Example.COM");
  account.AddLiveAccount("jANE@example.com");
  account.AddLiveWinks({"a", "b"});
  account.boxes.answer = testing::AnswerNo;
  account.Press();
  // The confirmation names the folder as the disk spells it, not as typed.
  ASSERT_EQ(account.boxes.shown.size(), 1u);
  EXPECT_EQ(account.boxes.shown[0].text, account.LiveConfirmation(2));

  account.form.Command1_Click("jane@example.com ");
  ASSERT_EQ(account.boxes.shown.size(), 2u);
  EXPECT_EQ(account.boxes.shown[1].text.substr(0, kAccountNotFound.size()), kAccountNotFound);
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
      return start_error;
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
