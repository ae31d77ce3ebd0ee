// The Delete Winks command over the Wine prefixes of a fake home: which prefix a press acts on,
// and what the boxes say of the prefixes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testing/folder_open_gate_posix.h"
#include "testing/immutable_file_posix.h"
#include "testing/scoped_environment_posix.h"
#include "testing/scripted_boxes.h"
#include "testing/test_folders.h"
#include "testing/wine_prefix_posix.h"
#include "window/form1.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::AccountInPrefix;
using testing::FolderOpenGate;
using testing::ScopedEnvironment;

constexpr char kName[] = "ana@example.com";
constexpr char kPlayOnLinux[] = ".PlayOnLinux/wineprefix/MSN";

class PrefixRuleTest : public ::testing::Test {
 protected:
  // Makes a prefix in the home whose account holds `files` Winks3 files (none: no account).
  std::string Prefix(const std::string& relative, int files) {
    const std::string prefix = testing::MakeWinePrefix(home_, relative);
    if (files >= 0) home_.MakeFolder(relative + "/" + AccountInPrefix(kName) + "Winks3");
    for (int i = 0; i < files; ++i) {
      home_.WriteFile(relative + "/" + WinksIn(relative) + std::to_string(i) + ".dat");
    }
    return prefix;
  }
  static std::string WinksIn(const std::string& /*relative*/) {
    return AccountInPrefix(kName) + "Winks3/";
  }
  std::string WinksHost(const std::string& relative) const {
    return fs::canonical(home_.path() / relative / WinksIn(relative)).string() + "/";
  }
  int WinksLeft(const std::string& relative) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(home_.path() / relative / WinksIn(relative))) {
      count += entry.is_regular_file();
    }
    return count;
  }
  // Gives the prefix's Windows Live account `winks` whole Winks (none: an empty Winks3).
  void LiveWinks(const std::string& relative, int winks) {
    const std::string folder = relative + "/" + LiveWinksIn();
    home_.MakeFolder(folder);
    for (int i = 0; i < winks; ++i) {
      for (const char* part : {".dt2", ".id2", ".png"}) {
        home_.WriteFile(folder + "W" + std::to_string(i) + "+x=" + part);
      }
    }
  }
  static std::string LiveWinksIn() {
    return testing::LiveAccountInPrefix(kName) + "ObjectStore/Winks3/";
  }
  std::string LiveWinksHost(const std::string& relative) const {
    return fs::canonical(home_.path() / relative / LiveWinksIn()).string() + "/";
  }
  int LiveFilesLeft(const std::string& relative) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(home_.path() / relative / LiveWinksIn())) {
      count += entry.is_regular_file();
    }
    return count;
  }
  fs::path WinksPath(const std::string& relative) const {
    return home_.path() / relative / WinksIn(relative);
  }
  void Load() { form_.Form_Load(); }
  // A press for each question, answered Yes: each asks it, and ends in "Winks deleted!".
  template <std::size_t N>
  void PressYesAsking(const std::string (&questions)[N]) {
    for (const std::string& question : questions) {
      boxes_.shown.clear();
      Press();
      ASSERT_EQ(boxes_.shown.size(), 2u);
      EXPECT_EQ(boxes_.shown[0].text, question);
      EXPECT_EQ(boxes_.shown[1].text, WinksDeletedText());
    }
  }
  void Press() { form_.Command1_Click(kName); }

  testing::TestFolder home_;
  ScopedEnvironment home_variable_{"HOME", home_.path().c_str()};
  ScopedEnvironment wine_prefix_{"WINEPREFIX", nullptr};
  ScopedEnvironment data_home_{"XDG_DATA_HOME", nullptr};
  ScopedEnvironment config_home_{"XDG_CONFIG_HOME", nullptr};
  testing::ScriptedBoxes boxes_;
  Form1 form_{boxes_};
};

// The account in ~/.wine and in a PlayOnLinux prefix: each press deletes in the first prefix
// that still has Winks (one to offer is enough), and its confirmation says where.
TEST_F(PrefixRuleTest, EachPressActsOnTheFirstPrefixWithWinks) {
  Prefix(".wine", 2);
  Prefix(kPlayOnLinux, 5);
  Load();
  for (const std::string& relative : {std::string(".wine"), std::string(kPlayOnLinux)}) {
    boxes_.shown.clear();
    const std::string winks = WinksHost(relative);
    Press();
    ASSERT_EQ(boxes_.shown.size(), 2u) << relative;
    EXPECT_EQ(boxes_.shown[0].text,
              ConfirmationText(relative == ".wine" ? 1 : 4) + "\r\n\r\n" + winks);
    EXPECT_EQ(boxes_.shown[1].text, WinksDeletedText());
    EXPECT_EQ(WinksLeft(relative), 0);
  }
  boxes_.shown.clear();
  Press();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, kNoWinks);
}

TEST_F(PrefixRuleTest, APrefixWithALoneWinkIsPassedBy) {
  Prefix(".wine", 1);
  Prefix(".cxoffice/Messenger", -1);  // no account there
  Prefix(kPlayOnLinux, 2);
  Load();
  boxes_.answers = {kIdNo};
  Press();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, ConfirmationText(1) + "\r\n\r\n" + WinksHost(kPlayOnLinux));
}

// When no prefix has Winks to delete, the first that holds the account answers for them all.
TEST_F(PrefixRuleTest, WithoutWinksAnywhereTheFirstHolderSaysSo) {
  Prefix(".wine", -1);
  Prefix(".local/share/bottles/bottles/one", 1);
  Prefix(kPlayOnLinux, 0);
  Load();
  Press();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, kNoWinks);
  EXPECT_EQ(WinksLeft(".local/share/bottles/bottles/one"), 1);
}

// The place comes first, then the store: the first prefix's Windows Live Winks go before the
// second prefix's MSN 7 Winks; a prefix whose stores have no Winks to delete is passed by.
TEST_F(PrefixRuleTest, PrefixByPrefixAndInEachMsnSevenThenWindowsLive) {
  Prefix(".wine", 1);
  LiveWinks(".wine", 0);
  Prefix(".local/share/bottles/bottles/msn", -1);
  LiveWinks(".local/share/bottles/bottles/msn", 2);
  Prefix(kPlayOnLinux, 4);
  LiveWinks(kPlayOnLinux, 1);
  Load();
  const std::string expected[] = {
      ConfirmationText(2) + "\r\n\r\n" + LiveWinksHost(".local/share/bottles/bottles/msn"),
      ConfirmationText(3) + "\r\n\r\n" + WinksHost(kPlayOnLinux),
      ConfirmationText(1) + "\r\n\r\n" + LiveWinksHost(kPlayOnLinux),
  };
  PressYesAsking(expected);
  EXPECT_EQ(LiveFilesLeft(".local/share/bottles/bottles/msn"), 0);
  EXPECT_EQ(WinksLeft(kPlayOnLinux), 0);
  EXPECT_EQ(LiveFilesLeft(kPlayOnLinux), 0);
  EXPECT_EQ(WinksLeft(".wine"), 1);

  // Nothing left to delete: the first store that holds the account, ~/.wine's MSN 7, says so.
  boxes_.shown.clear();
  Press();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, kNoWinks);
}

// A Winks3 that cannot be read (a loop of links) hides no other store's Winks, in the same
// prefix or in a later one; it is said once none of them has Winks left to delete.
TEST_F(PrefixRuleTest, AnUnreadableWinksFolderHidesNoOtherStore) {
  const std::string bottle = ".local/share/bottles/bottles/msn";
  Prefix(".wine", 0);
  const fs::path loop = WinksPath(".wine").parent_path();
  fs::remove(loop);
  fs::create_symlink(loop.filename(), loop);
  LiveWinks(".wine", 1);
  Prefix(bottle, 3);
  const std::string unreadable = fs::canonical(loop.parent_path()).string() + "/Winks3/";
  Load();
  const std::string expected[] = {
      ConfirmationText(1) + "\r\n\r\n" + LiveWinksHost(".wine"),
      ConfirmationText(2) + "\r\n\r\n" + WinksHost(bottle),
  };
  PressYesAsking(expected);
  EXPECT_EQ(LiveFilesLeft(".wine"), 0);
  EXPECT_EQ(WinksLeft(bottle), 0);

  boxes_.shown.clear();
  Press();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text,
            "The Winks folder could not be read.\r\n" + unreadable + "\r\n" +
                std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
}

// A prefix named on the command line, or in WINEPREFIX, is the only one searched.
TEST_F(PrefixRuleTest, ANamedPrefixIsTheOnlyOneSearched) {
  Prefix(".wine", 4);
  const std::string named = Prefix("named", 0);
  for (const bool by_option : {true, false}) {
    boxes_.shown.clear();
    Form1 form(boxes_);
    std::optional<ScopedEnvironment> variable;
    if (by_option) {
      form.NamePlace(named);
    } else {
      variable.emplace("WINEPREFIX", named.c_str());
    }
    form.Form_Load();
    form.Command1_Click(kName);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, kNoWinks) << (by_option ? "--prefix" : "WINEPREFIX");
  }
  EXPECT_EQ(WinksLeft(".wine"), 4);
}

// The not-found box names up to ten prefixes searched, then how many more there were.
TEST_F(PrefixRuleTest, NotFoundNamesTenPrefixesAtMost) {
  struct Case {
    int prefixes;
    const char* tail;
  };
  const Case cases[] = {{0, ""}, {5, ""}, {10, ""}, {11, "\r\nand 1 more"}, {13, "\r\nand 3 more"}};
  std::vector<std::string> made;
  Load();
  for (const Case& c : cases) {
    // Made while the window is open: each press searches anew.
    while (static_cast<int>(made.size()) < c.prefixes) {
      made.push_back(Prefix(".PlayOnLinux/wineprefix/p" + std::to_string(made.size() + 10), -1));
    }
    boxes_.shown.clear();
    Press();
    std::string expected = std::string(kAccountNotFound) + "\r\n\r\n";
    if (c.prefixes == 0) {
      expected += "No Wine prefix was found.";
    } else {
      expected += "Wine prefixes searched:";
      for (int i = 0; i < c.prefixes && i < 10; ++i) expected += "\r\n" + made[i];
      expected += c.tail;
    }
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, expected) << c.prefixes << " prefixes";
  }
}

// A place refused at start is said at Load in one box, and a press then names no prefix.
TEST_F(PrefixRuleTest, ARefusedPlaceIsSaidAtLoad) {
  home_.MakeFolder("not-a-prefix");
  const std::string home = home_.path().string();
  struct Case {
    std::optional<std::string> named;
    const char* wine_prefix;
    std::string said;
  };
  const Case cases[] = {
      {"", nullptr, "The --prefix option needs the folder of a Wine prefix."},
      {home + "/nowhere", nullptr,
       "The folder given with --prefix does not exist:\r\n" + home + "/nowhere"},
      {home + "/not-a-prefix", nullptr,
       "The folder given with --prefix is not a Wine prefix (it has no system.reg, user.reg and "
       "drive_c):\r\n" + home + "/not-a-prefix"},
      {std::nullopt, "prefixes/msn",
       "WINEPREFIX is not an absolute path, and Wine refuses such a prefix too:\r\nprefixes/msn"},
  };
  for (const Case& c : cases) {
    boxes_.shown.clear();
    ScopedEnvironment wine_prefix("WINEPREFIX", c.wine_prefix);
    Form1 form(boxes_);
    if (c.named) form.NamePlace(*c.named);
    form.Form_Load();
    form.Command1_Click(kName);
    ASSERT_EQ(boxes_.shown.size(), 2u) << c.said;
    EXPECT_EQ(boxes_.shown[0].text, c.said);
    EXPECT_EQ(boxes_.shown[0].style, kErrorStyle);
    EXPECT_EQ(boxes_.shown[1].text, kAccountNotFound) << "the user was told at start";
  }
}

// A Messenger data folder that cannot be read (a loop of links) is named in the box as the
// folder on disk, never as the Windows path inside the prefix, and as the folder of the
// Messenger whose it is.
TEST_F(PrefixRuleTest, AnUnreadableMessengerFolderIsNamedAsTheRealFolder) {
  struct Case {
    std::string prefix;
    fs::path account;  // in the prefix
    const char* messenger;
  };
  const Case cases[] = {
      {".wine", testing::AccountInPrefix(kName), "MSN Messenger"},
      {"live", testing::LiveAccountInPrefix(kName), "Windows Live Messenger"},
  };
  for (const Case& c : cases) {
    Prefix(c.prefix, -1);
    const fs::path messenger = (home_.path() / c.prefix / c.account).parent_path().parent_path();
    fs::create_directories(messenger.parent_path());
    fs::create_symlink(messenger.filename(), messenger);
    Form1 form(boxes_);
    form.NamePlace((home_.path() / c.prefix).string());
    form.Form_Load();
    boxes_.shown.clear();
    form.Command1_Click(kName);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    const std::string host =
        fs::canonical(messenger.parent_path()).string() + "/" + messenger.filename().string() + "/";
    EXPECT_EQ(boxes_.shown[0].text,
              "The " + std::string(c.messenger) + " folder could not be read.\r\n" + host +
                  "\r\n" + std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
  }
}

// Winks3 turned into a loop of links while the confirmation was up: the delete cannot read it,
// and no success is claimed.
TEST_F(PrefixRuleTest, AWinksFolderThatCannotBeReadAtYesIsAFailure) {
  Prefix(".wine", 3);
  const std::string winks = WinksHost(".wine");
  Load();
  boxes_.while_up = [&] {
    const fs::path folder = WinksPath(".wine").parent_path();
    fs::remove_all(folder);
    fs::create_symlink(folder.filename(), folder);
  };
  Press();
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text,
            "The Winks could not be deleted.\r\n" + winks + "\r\n" +
                std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
  EXPECT_EQ(boxes_.shown[1].style, kErrorStyle);
}

// A Wink that stays after a yes is named in the failure box with its reason: one the system
// refused (an immutable file), or one found again after the delete (written in between).
TEST_F(PrefixRuleTest, AWinkThatStaysAfterYesIsNamed) {
  Prefix(".wine", 3);
  const std::string winks = WinksHost(".wine");
  Load();
  {
    const testing::ImmutableFile locked(WinksPath(".wine") / "1.dat");
    if (!locked.set()) GTEST_SKIP() << "the immutable flag needs root and a file system for it";
    Press();
  }
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text,
            "1 of the Winks could not be deleted. The first:\r\n" + winks + "1.dat\r\n" +
                std::make_error_code(std::errc::operation_not_permitted).message());

  for (const char* name : {"0.dat", "2.dat"}) home_.WriteFile(".wine/" + WinksIn(".wine") + name);
  boxes_.shown.clear();
  const FolderOpenGate gate(WinksPath(".wine"), [&](int open) {
    // The first open is the count's, the second the delete's, the third the listing after.
    if (open == 2) home_.WriteFile(".wine/" + WinksIn(".wine") + "late.dat");
    return true;
  });
  if (!gate.set()) GTEST_SKIP() << "fanotify's permission events need CAP_SYS_ADMIN";
  Press();
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "1 of the Winks could not be deleted. The first:\r\n" + winks +
                                      "late.dat\r\nIt is still there after the delete.");
}

}  // namespace
}  // namespace kestrova
