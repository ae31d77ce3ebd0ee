// End-to-end tests of Windows Live Messenger's Winks under Wine: the store in the local
// application data, MSN 7's store before it, and the Winks3 folder's faults.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/window_probe.h"

namespace kestrova::e2e {
namespace {

constexpr wchar_t kJane[] = L"jane@example.com";

// The confirmation for a Windows Live store: the question, then its Winks3 folder as Windows
// names it.
std::wstring LiveConfirmation(int shown, const LiveMessengerData& data) {
  return Confirmation(shown) + L"\r\n\r\n" + data.winks();
}

// Presses Delete Winks for `name`, checks the offer, answers Yes and gives the closing box.
HWND PressAndAgree(const RunningProgram& program, const std::wstring& name,
                   const std::wstring& offer) {
  const HWND box = Press(program, name);
  if (!box) return nullptr;
  EXPECT_EQ(MessageText(box), offer);
  if (!Answer(box, IDYES)) return nullptr;
  return WaitForBox(program.window());
}

// The prefix holds only a Windows Live store with three Winks and a desktop.ini: one press
// takes the nine Wink files, and desktop.ini stays.
TEST(WindowsLive, OnePressEmptiesTheStoreOfItsNineWinkFiles) {
  LiveMessengerData data(kJane);
  for (const wchar_t* base : {L"3Gc+Yw==", L"Zm9v+A==", L"YmFy"}) data.AddWink(base);
  data.AddFile(L"desktop.ini", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = PressAndAgree(program, kJane, LiveConfirmation(3, data));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{L"desktop.ini"});

  box = Press(program, kJane);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kNoWinks);
  EXPECT_TRUE(Answer(box, IDOK));
}

// MSN 7's store first, its confirmation exactly as before; then Windows Live's, with its
// Winks3 folder named.
TEST(WindowsLive, MsnSevensStoreComesFirst) {
  MessengerData msn7(kAbcNumber);
  msn7.AddFile(L"a.dat");
  msn7.AddFile(L"b.dat");
  LiveMessengerData live(L"abc");
  live.AddWink(L"w1");
  live.AddFile(L"w2.dt2", FILE_ATTRIBUTE_HIDDEN);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  HWND box = PressAndAgree(program, L"ABC", Confirmation(1));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(msn7.Entries(), std::vector<std::wstring>{});
  EXPECT_EQ(live.Entries().size(), 4u) << "one press, one store";

  box = Press(program, L"abc");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), LiveConfirmation(2, live));
  EXPECT_TRUE(Answer(box, IDNO));
  EXPECT_EQ(live.Entries().size(), 4u);
}

// A read-only description goes (its attribute cleared); a picture that the host will not let
// go is named, the other parts go, and there is no success.
TEST(WindowsLive, AReadOnlyPartGoesAndAnUnremovablePictureIsNamed) {
  LiveMessengerData data(kJane);
  data.AddWink(L"a");
  data.AddWink(L"b");
  data.AddFile(L"a.id2", FILE_ATTRIBUTE_READONLY);
  ImmutableFile locked(data.winks() + L"b.png");
  if (!locked.set()) GTEST_SKIP() << "needs Wine as root on a file system with chattr +i";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, kJane, LiveConfirmation(2, data));
  ASSERT_NE(box, nullptr);
  const std::wstring text = MessageText(box);
  const std::wstring head =
      L"1 of the Winks could not be deleted. The first:\r\n" + data.winks() + L"b.png\r\n";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  EXPECT_GT(text.size(), head.size()) << "no reason given";
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(data.Entries(), std::vector<std::wstring>{L"b.png"});
}

// A Winks3 that is a link to a folder elsewhere is followed: the parts there go, the rest
// stays.
TEST(WindowsLive, AWinks3LinkIsFollowed) {
  LiveMessengerData data(kJane);
  LiveMessengerData moved(L"moved");
  moved.AddWink(L"a");
  moved.AddFile(L"desktop.ini");
  ASSERT_TRUE(RemoveDirectoryW(data.winks().c_str()));
  HostLink winks3(moved.winks(), data.winks());
  if (!winks3.made()) GTEST_SKIP() << "needs Wine to make host links";
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);

  const HWND box = PressAndAgree(program, kJane, LiveConfirmation(1, data));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MessageText(box), kDeleted);
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(moved.Entries(), std::vector<std::wstring>{L"desktop.ini"});
}

}  // namespace
}  // namespace kestrova::e2e
