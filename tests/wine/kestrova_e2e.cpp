// End-to-end tests of kestrova.exe under Wine: the real program in its real window, driven
// from another process by its controls and message boxes, with the Winks on disk checked.
//     kestrova_e2e.exe <path of kestrova.exe>   (run by tests/wine/run-e2e.sh)
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cwctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/shown_language.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace {
namespace fs = std::filesystem;

// winebrowser hands xdg-open the address in its canonical form, with the root path's '/'.
std::string Canonical(std::string_view address) {
  std::string text(address);
  if (text.find('/', text.find("//") + 2) == std::string::npos) text += '/';
  return text;
}

// True when no box turns up within the time a box takes to appear, many times over.
bool NoBoxComes(HWND owner) {
  return !WaitFor([&] { return FindMessageBox(owner) != nullptr; }, 1500);
}

TEST(MainWindow, ShowsTheTableAsAFixedCentredDialog) {
  RunningProgram program;
  const HWND window = program.window();
  ASSERT_NE(window, nullptr) << "no visible window titled Kestrova with its controls";

  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

  const HDC screen = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(screen, LOGPIXELSX), dpi_y = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  RECT client = {};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, MulDiv(kClientWidthTwips, dpi_x, kTwipsPerInch));
  EXPECT_EQ(client.bottom, MulDiv(kClientHeightTwips, dpi_y, kTwipsPerInch));
  RECT frame = {};
  GetWindowRect(window, &frame);
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  const std::vector<HWND> children = Children(window);
  ASSERT_EQ(children.size(), kControls.size());
  for (size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& entry = kControls[i];
    SCOPED_TRACE(std::string(entry.name));
    const wchar_t* expected_class = entry.kind == ControlKind::kTextBox ? L"Edit"
                                    : entry.kind == ControlKind::kButton ? L"Button"
                                                                        : L"Static";
    EXPECT_EQ(_wcsicmp(ClassOf(children[i]).c_str(), expected_class), 0) << ClassOf(children[i]);
    EXPECT_EQ(TextOf(children[i]), Wide(entry.text));
    RECT place = {};
    GetWindowRect(children[i], &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, MulDiv(entry.left, dpi_x, kTwipsPerInch));
    EXPECT_EQ(place.top, MulDiv(entry.top, dpi_y, kTwipsPerInch));
    if (!entry.auto_size) {
      EXPECT_EQ(place.right - place.left, MulDiv(entry.width, dpi_x, kTwipsPerInch));
      EXPECT_EQ(place.bottom - place.top, MulDiv(entry.height, dpi_y, kTwipsPerInch));
    } else {
      EXPECT_LE(place.right, client.right) << "a one-line label runs off the window";
    }
  }
  EXPECT_EQ(TextOf(children[kTextBox]), Wide(SampleSignInName));
  const HWND tooltip = FindOwnedWindow(window, L"tooltips_class32");
  ASSERT_NE(tooltip, nullptr) << "the link has no tooltip";
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(FocusOf(window), children[kTextBox]);
}

TEST(MainWindow, TabMovesBetweenTheTextBoxAndTheButtonOnly) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const HWND text_box = program.Control(kTextBox), button = program.Control(kButton);
  ASSERT_EQ(FocusOf(program.window()), text_box);
  PressKey(text_box, VK_TAB);
  EXPECT_TRUE(WaitFor([&] { return FocusOf(program.window()) == button; }, 3000));
  PressKey(button, VK_TAB);
  EXPECT_TRUE(WaitFor([&] { return FocusOf(program.window()) == text_box; }, 3000));
}

// Two Winks, which the confirmation offers as one.
void AddTwoWinks(const MessengerData& data) {
  data.AddFile(L"a.dat");
  data.AddFile(L"b.dat");
}

// The button's access key in the run's language: the letter after the '&' of its text.
WPARAM AccessKey() {
  const std::wstring text = Shown(kControls[kButton].text);
  return static_cast<WPARAM>(std::towupper(text[text.find(L'&') + 1]));
}

// Enter is no press of the button while the focus is in the text box, and the button has no
// default frame there; with the focus on the button, Enter presses it, as Space does (and as
// on Linux): the dialog keys make a focused push button the default.
TEST(MainWindow, EnterPressesTheButtonOnlyWhenItHasTheFocus) {
  MessengerData data(kAbcNumber);
  AddTwoWinks(data);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const HWND text_box = program.Control(kTextBox), button = program.Control(kButton);
  const auto style = [&] { return GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK; };
  EXPECT_EQ(style(), BS_PUSHBUTTON) << "the button has the default frame";
  Type(text_box, L"abc");
  PressKey(text_box, VK_RETURN);
  EXPECT_TRUE(NoBoxComes(program.window())) << "Enter in the text box pressed Delete Winks";

  PressKey(text_box, VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(program.window()) == button; }, 3000));
  PressKey(button, VK_RETURN);
  HWND box = WaitForBox(program.window());
  ASSERT_NE(box, nullptr) << "Enter on the focused button did not press it";
  EXPECT_EQ(MessageText(box), Confirmation(1));
  EXPECT_TRUE(Answer(box, IDNO));

  PressKey(button, VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(program.window()) == text_box; }, 3000));
  // The frame goes as the focus leaves, a moment later under emulation.
  EXPECT_TRUE(WaitFor([&] { return style() == BS_PUSHBUTTON; }, 3000))
      << "the button keeps the default frame";
  PressKey(text_box, VK_RETURN);
  EXPECT_TRUE(NoBoxComes(program.window())) << "Enter in the text box pressed Delete Winks";
}

// A press from the keyboard: the control that has the focus when it comes, and the key.
struct KeyPress {
  const char* name;
  ControlIndex focus;
  bool alt;
  WPARAM key;
};

void PrintTo(const KeyPress& press, std::ostream* out) { *out << press.name; }

class PressedFromTheKeyboard : public ::testing::TestWithParam<KeyPress> {};

// When the box that a press brings goes, the focus is on the button again, ready for the next.
TEST_P(PressedFromTheKeyboard, TheFocusComesBackToTheButtonAfterTheBox) {
  const KeyPress& press = GetParam();
  MessengerData data(kAbcNumber);
  AddTwoWinks(data);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const HWND text_box = program.Control(kTextBox), button = program.Control(kButton);
  Type(text_box, L"abc");
  if (press.focus == kButton) {
    PressKey(text_box, VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return FocusOf(program.window()) == button; }, 3000));
  }
  const HWND focus = program.Control(press.focus);
  if (press.alt) {
    PressAltKey(focus, press.key);
  } else {
    PressKey(focus, press.key);
  }
  const HWND box = WaitForBox(program.window());
  ASSERT_NE(box, nullptr) << "the key did not press Delete Winks";
  EXPECT_TRUE(Answer(box, IDNO));
  EXPECT_TRUE(WaitFor([&] { return FocusOf(program.window()) == button; }, 3000))
      << "the focus is on " << (FocusOf(program.window()) == text_box ? "the text box" : "neither");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, PressedFromTheKeyboard,
    ::testing::Values(KeyPress{"Space", kButton, false, VK_SPACE},
                      KeyPress{"AccessKeyFromTheTextBox", kTextBox, true, AccessKey()},
                      KeyPress{"AccessKeyOnTheButton", kButton, true, AccessKey()}),
    [](const ::testing::TestParamInfo<KeyPress>& info) { return std::string(info.param.name); });

TEST(DeleteWinks, AnUnknownAccountIsReported) {
  MessengerData data(kAbcNumber);
  AddTwoWinks(data);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  // A trailing space is part of the name, and gives another account number; the box says so.
  const HWND box = Press(program, L"abc ");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box), Wide(kCaption));
  EXPECT_EQ(MessageText(box), std::wstring(kNotFound) + L"\r\n\r\n" + kStraySpace);
  EXPECT_EQ(GetDlgItem(box, IDYES), nullptr);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_TRUE(NoBoxComes(program.window()));
  EXPECT_TRUE(data.Has(L"a.dat") && data.Has(L"b.dat"));
}

TEST(DeleteWinks, ALoneWinkCountsAsNone) {
  MessengerData data(kAbcNumber);
  data.AddFile(L"a.dat");
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const HWND box = Press(program, L"ABC");  // letter case does not change the number
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kNoWinks);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_TRUE(data.Has(L"a.dat"));
}

// Four Winks, one hidden, one system and one both; all count, and the offer is one fewer.
void AddFourWinks(const MessengerData& data) {
  data.AddFile(L"a.dat");
  data.AddFile(L"h.dat", FILE_ATTRIBUTE_HIDDEN);
  data.AddFile(L"s.dat", FILE_ATTRIBUTE_SYSTEM);
  data.AddFile(L"hs.dat", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

TEST(DeleteWinks, NoOrEscapeKeepsEveryWink) {
  MessengerData data(kAbcNumber);
  AddFourWinks(data);
  const std::vector<std::wstring> before = data.Entries();
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), Confirmation(3));
  const HWND no = GetDlgItem(box, IDNO);
  ASSERT_NE(no, nullptr);
  ASSERT_NE(GetDlgItem(box, IDYES), nullptr);
  EXPECT_EQ(GetWindowLongW(no, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON) << "No is not the default";
  EXPECT_TRUE(Answer(box, IDNO));
  EXPECT_TRUE(NoBoxComes(program.window()));
  EXPECT_EQ(data.Entries(), before);

  // Wine closes a Yes/No box on Esc, answering Cancel: that too must delete nothing.
  box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  PressKey(FocusOf(box), VK_ESCAPE);
  if (WaitFor([&] { return !IsWindow(box); }, 3000)) {
    EXPECT_TRUE(NoBoxComes(program.window()));
  } else {
    EXPECT_TRUE(Answer(box, IDNO));  // the box stood, as on Windows
  }
  EXPECT_EQ(data.Entries(), before);
}

// A second press queued before the confirmation is up arrives while it is up, and asks nothing.
TEST(DeleteWinks, APressQueuedBeforeTheConfirmationGivesOneConfirmation) {
  MessengerData data(kAbcNumber);
  AddTwoWinks(data);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  Type(program.Control(kTextBox), L"abc");
  Click(program.Control(kButton));
  Click(program.Control(kButton));

  const HWND box = WaitForBox(program.window());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), Confirmation(1));
  EXPECT_TRUE(Answer(box, IDNO)) << "the confirmation stayed: another is up over it";
  EXPECT_TRUE(NoBoxComes(program.window())) << "a second confirmation came";
  EXPECT_TRUE(data.Has(L"a.dat") && data.Has(L"b.dat"));
}

TEST(DeleteWinks, YesDeletesExactlyTheMatchingFiles) {
  MessengerData data(kAbcNumber);
  AddFourWinks(data);
  data.AddFile(L"UPPER.DAT");
  data.AddFile(L"a wink with a long name.dat");
  // Not Winks: names that only an 8.3 alias would match, a folder, files elsewhere.
  data.AddFile(L"x.data");
  data.AddFile(L"b.dat2");
  data.AddFile(L"notes.txt");
  data.AddFile(L"f.dat\\inner.dat");
  data.AddFile(L"..\\outside.dat");
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), Confirmation(5));
  ASSERT_TRUE(Answer(box, IDYES));
  box = WaitForBox(program.window());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), (std::vector<std::wstring>{L"b.dat2", L"f.dat", L"notes.txt",
                                                        L"x.data"}));
  EXPECT_TRUE(data.Has(L"f.dat\\inner.dat"));
  EXPECT_TRUE(data.Has(L"..\\outside.dat"));

  // A second press finds nothing left to delete.
  box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kNoWinks);
  EXPECT_TRUE(Answer(box, IDOK));
}

// Presses Delete Winks for "abc", checks the offer, answers Yes and gives the closing box.
HWND PressAndAgree(const RunningProgram& program, int shown) {
  const HWND box = Press(program, L"abc");
  if (!box) return nullptr;
  EXPECT_EQ(MessageText(box), Confirmation(shown));
  if (!Answer(box, IDYES)) return nullptr;
  return WaitForBox(program.window());
}

// The user agreed to lose every Wink: a read-only one goes too, hidden or not.
TEST(DeleteWinks, ReadOnlyWinksGoToo) {
  MessengerData data(kAbcNumber);
  data.AddFile(L"a.dat");
  data.AddFile(L"b.dat", FILE_ATTRIBUTE_READONLY);
  data.AddFile(L"c.dat", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, 2);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{});
}

// Winks that someone else deletes while the confirmation is up are gone, as agreed.
TEST(DeleteWinks, WinksThatVanishWhileTheBoxIsUpAreNoFailure) {
  MessengerData data(kAbcNumber);
  for (const wchar_t* name : {L"a.dat", L"b.dat", L"c.dat", L"d.dat"}) data.AddFile(name);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), Confirmation(3));
  ASSERT_TRUE(DeleteFileW((data.winks() + L"a.dat").c_str()));
  ASSERT_TRUE(DeleteFileW((data.winks() + L"c.dat").c_str()));
  ASSERT_TRUE(Answer(box, IDYES));
  box = WaitForBox(program.window());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{});
}

// The closing box after a delete that left `left` of `names`: the count, the first Wink left
// (one of them) and a reason, and never the success text.
void ExpectLeftReported(const std::wstring& text, const MessengerData& data, size_t left,
                        const std::vector<std::wstring>& names) {
  const std::wstring head =
      std::to_wstring(left) + L" of the Winks could not be deleted. The first:\r\n";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  const size_t path_end = text.find(L"\r\n", head.size());
  ASSERT_NE(path_end, std::wstring::npos) << text;
  const std::wstring path = text.substr(head.size(), path_end - head.size());
  bool named = false;
  for (const std::wstring& name : names) named = named || path == data.winks() + name;
  EXPECT_TRUE(named) << path;
  EXPECT_GT(text.size(), path_end + 2) << "no reason given";
}

// Wine's DeleteFileW says yes to an immutable file that stays; only a look at the folder
// afterwards tells the truth.
TEST(DeleteWinks, AnImmutableWinkIsReportedAndTheOthersGo) {
  MessengerData data(kAbcNumber);
  for (const wchar_t* name : {L"a.dat", L"b.dat", L"c.dat", L"d.dat"}) data.AddFile(name);
  ImmutableFile locked(data.winks() + L"c.dat");
  if (!locked.set()) GTEST_SKIP() << "needs Wine as root on a file system with chattr +i";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = PressAndAgree(program, 3);
  ASSERT_NE(box, nullptr);
  ExpectLeftReported(MessageText(box), data, 1, {L"c.dat"});
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_TRUE(NoBoxComes(program.window())) << "another box followed the failure";
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{L"c.dat"});

  // The program carries on: the lone Wink left is no Winks.
  box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kNoWinks);
  EXPECT_TRUE(Answer(box, IDOK));
}

// A Winks folder on a read-only mount: Wine's DeleteFileW says yes to every Wink, and every
// one stays.
TEST(DeleteWinks, AReadOnlyMountFailsEveryWinkAndSaysSo) {
  MessengerData data(kAbcNumber);
  for (const wchar_t* name : {L"a.dat", L"b.dat", L"c.dat", L"keep.txt"}) data.AddFile(name);
  const std::vector<std::wstring> before = data.Entries();
  ReadOnlyMount read_only(data.winks());
  if (!read_only.set()) GTEST_SKIP() << "needs Wine as root (mount --bind, remount ro)";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, 2);
  ASSERT_NE(box, nullptr);
  ExpectLeftReported(MessageText(box), data, 3, {L"a.dat", L"b.dat", L"c.dat"});
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), before);
}

// A Winks3 that is a link to a folder elsewhere (the Winks moved to another disk) is followed:
// its Winks are counted and go. A "*.dat" link to a folder there is neither counted nor
// deleted.
TEST(DeleteWinks, AWinks3LinkIsFollowed) {
  MessengerData data(kAbcNumber);
  const std::wstring account = fs::path(data.winks() + L"..").lexically_normal().wstring();
  const std::wstring moved = account + L"moved\\";
  data.AddFile(L"..\\moved\\a.dat");
  data.AddFile(L"..\\moved\\b.dat");
  data.AddFile(L"..\\folder\\inner.dat");
  ASSERT_TRUE(RemoveDirectoryW(data.winks().c_str()));
  HostLink winks3(moved, data.winks());
  HostLink folder_link(account + L"folder", moved + L"folder.dat");
  if (!winks3.made() || !folder_link.made()) GTEST_SKIP() << "needs Wine to make host links";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, 1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{L"folder.dat"});
  EXPECT_TRUE(data.Has(L"..\\folder\\inner.dat"));
}

// A "*.dat" link to a file elsewhere is a Wink, but Wine 8 deletes a link's target, never the
// link: the link is left and reported, and the file it points to stays. A link to nothing
// Wine does not list at all: it is neither counted nor deleted.
TEST(DeleteWinks, ADatLinkToAFileIsLeftAndReportedAndItsTargetStays) {
  MessengerData data(kAbcNumber);
  data.AddFile(L"a.dat");
  data.AddFile(L"b.dat");
  data.AddFile(L"..\\target.dat");
  HostLink link(data.winks() + L"..\\target.dat", data.winks() + L"link.dat");
  HostLink dangling(data.winks() + L"..\\gone.dat", data.winks() + L"dangling.dat");
  if (!link.made() || !dangling.made()) GTEST_SKIP() << "needs Wine to make host links";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, 2);
  ASSERT_NE(box, nullptr);
  const std::wstring text = MessageText(box);
  ExpectLeftReported(text, data, 1, {L"link.dat"});
  EXPECT_NE(text.find(L"symbolic link"), std::wstring::npos) << text;
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{L"link.dat"});
  EXPECT_TRUE(data.Has(L"..\\target.dat"));
  EXPECT_TRUE(RunOnHost({"test", "-L", HostPath(data.winks() + L"dangling.dat")}));
}

TEST(WebSiteLink, EachClickOpensTheSiteOnce) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const HWND link = program.Control(kLink);
  const size_t before = Launches().size();
  for (size_t clicks = 1; clicks <= 2; ++clicks) {
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PostMessageW(link, WM_LBUTTONUP, 0, 0);
    const std::vector<std::string> launches = WaitForLaunches(before + clicks);
    ASSERT_EQ(launches.size(), before + clicks);
    EXPECT_EQ(launches.back(), Canonical(WebSiteAddress));
  }
  EXPECT_EQ(FindMessageBox(program.window()), nullptr);
}

// A double-click as the mouse gives it: the link reports the first press as a click and the
// second as a double-click, and only a click opens the site.
TEST(WebSiteLink, ADoubleClickOpensTheSiteOnce) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const size_t before = Launches().size();
  ClickWithMouse(program.Control(kLink), 2);
  const std::vector<std::string> launches = WaitForLaunches(before + 1);
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_EQ(launches.back(), Canonical(WebSiteAddress));
}

// Each way of closing the window: the close box and system menu (SC_CLOSE), Alt+F4, and a
// plain WM_CLOSE.
enum class CloseBy { kSystemCommand, kAltF4, kCloseMessage };

class Closing : public ::testing::TestWithParam<CloseBy> {};

TEST_P(Closing, OpensTheSiteOnceAndEnds) {
  RunningProgram program;
  const HWND window = program.window();
  ASSERT_NE(window, nullptr);
  const size_t before = Launches().size();
  switch (GetParam()) {
    case CloseBy::kSystemCommand:
      PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case CloseBy::kAltF4:
      PressAltKey(program.Control(kTextBox), VK_F4);
      break;
    case CloseBy::kCloseMessage:
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
  }
  EXPECT_EQ(program.WaitForExit(), 0);
  const std::vector<std::string> launches = WaitForLaunches(before + 1);
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_EQ(launches.back(), Canonical(WebSiteAddress));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Closing,
                         ::testing::Values(CloseBy::kSystemCommand, CloseBy::kAltF4,
                                           CloseBy::kCloseMessage));

}  // namespace
}  // namespace kestrova::e2e

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrova_e2e <kestrova.exe>\n");
    return 2;
  }
  kestrova::e2e::SetProgramPath(kestrova::e2e::Wide(argv[1]));
  // Wine's desktop goes away a second after its last window; this one keeps it between runs.
  CreateWindowExW(0, L"STATIC", L"kestrova e2e", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                  GetModuleHandleW(nullptr), nullptr);
  const int status = RUN_ALL_TESTS();
  // A plain closing line for scripts/test-windows.sh to count by; a skipped test is neither.
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  std::printf("e2e: %d passed, %d failed\n", run.successful_test_count(),
              run.failed_test_count());
  return status;
}
