// What the Win32 services do beyond the shared contract: the shell's own 8.3 matching is not
// ours, read-only files are listed and put back as found when they cannot go, the app-data
// query's buffer, real launches.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/places/app_data_folder.h"
#include "platform/files/folder.h"
#include "platform/launch/program_launch.h"
#include "platform/text/wide_text_win.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

using testing::ListAll;
using testing::TestFolder;

TEST(Win32Listing, LongNamesDecideNotTheShellsShortAliases) {
  TestFolder folder;
  for (const char* name : {"x.data", "y.dat2", "a wink.dat"}) {
    folder.WriteFile(std::string("Winks3/") + name);
  }

  // The shell's own matching takes "x.data" for "*.dat" through its 8.3 alias where the file
  // system makes one; ours must not.
  WIN32_FIND_DATAW found;
  const HANDLE shell = FindFirstFileW(Widen(folder.Text("Winks3/") + "*.dat").c_str(), &found);
  int shell_matches = 0;
  if (shell != INVALID_HANDLE_VALUE) {
    do ++shell_matches; while (FindNextFileW(shell, &found));
    FindClose(shell);
  }
  // Wine and NTFS with short names give 3 here; what counts is that we give 1 whatever it is.
  ::testing::Test::RecordProperty("shell_matches", shell_matches);

  EXPECT_EQ(ListAll(folder.Text("Winks3/") + "*.dat", 0), std::vector<std::string>{"a wink.dat"});
  EXPECT_EQ(ListAll(folder.Text("Winks3/") + "*.DAT?", 0),
            (std::vector<std::string>{"x.data", "y.dat2"}));
}

TEST(Win32Listing, ReadOnlyFilesAreListedLikeNormalOnes) {
  TestFolder folder;
  folder.WriteFile("Winks3/a.dat");
  folder.WriteFile("Winks3/locked.dat");
  ASSERT_TRUE(folder.SetAttributes("Winks3/locked.dat", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ListAll(folder.Text("Winks3/") + "*.dat", 0),
            (std::vector<std::string>{"a.dat", "locked.dat"}));
}

// A Wink held open without delete sharing, as a running Messenger holds one, is reported with
// the system's own reason, read-only or not. A read-only one has its attribute cleared to go;
// when it still cannot go, it keeps the attributes it had. The files beside it go.
TEST(Win32Deletion, AHeldFileIsReportedWithTheSystemsReasonAndKeptAsItWas) {
  for (const DWORD held_attributes :
       {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(held_attributes);
    TestFolder folder;
    for (const char* name : {"a.dat", "m.dat", "z.dat"}) {
      folder.WriteFile(std::string("Winks3/") + name);
    }
    const std::wstring held = Widen(folder.Text("Winks3/") + "m.dat");
    const HANDLE handle =
        CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // Attributes can still change while it is held: a missing restore would show.
    ASSERT_TRUE(folder.SetAttributes("Winks3/m.dat", held_attributes));
    ASSERT_TRUE(folder.SetAttributes("Winks3/z.dat", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

    const DeleteReport report = DeleteMatching(folder.Text("Winks3/") + "*.dat");
    const DWORD attributes = GetFileAttributesW(held.c_str());
    CloseHandle(handle);

    EXPECT_FALSE(report.error) << report.error.message();
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].path, folder.Text("Winks3/") + "m.dat");
    EXPECT_EQ(report.refused[0].error,
              std::error_code(ERROR_SHARING_VIOLATION, std::system_category()))
        << report.refused[0].error.message();
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              held_attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(folder.Exists("Winks3/m.dat"));
    EXPECT_FALSE(folder.Exists("Winks3/a.dat"));
    EXPECT_FALSE(folder.Exists("Winks3/z.dat"));
  }
}

TEST(Win32AppDataFolder, WritesThePathAndItsNulGrowingASmallBuffer) {
  wchar_t expected[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, expected), S_OK);
  const std::string path = Narrow(expected);

  std::string buffer(255, ' ');
  WriteAppDataBuffer(AppDataFolder({}), buffer);
  ASSERT_EQ(buffer.size(), 255u);
  EXPECT_EQ(buffer.substr(0, path.size() + 1), path + '\0');
  EXPECT_EQ(buffer.substr(path.size() + 1), std::string(255 - path.size() - 1, ' '));

  std::string small = "ab";
  WriteAppDataBuffer(AppDataFolder({}), small);
  EXPECT_EQ(small, path + '\0');
}

// The local folder is the shell's own, and not the roaming one.
TEST(Win32AppDataFolder, TheLocalFolderIsTheShellsLocalAppData) {
  wchar_t expected[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, expected), S_OK);
  EXPECT_EQ(LocalAppDataFolder({}), Narrow(expected));
  EXPECT_NE(LocalAppDataFolder({}), AppDataFolder({}));
}

TEST(Win32Launch, StartsTheProgramWithItsArguments) {
  TestFolder folder;
  const std::string marker = folder.Text("launched.txt");
  const std::error_code launched =
      LaunchCommand("cmd.exe /c echo started> \"" + marker + "\"", SW_HIDE);
  ASSERT_FALSE(launched) << launched.message();

  // Nothing tells when the program ends: wait (generously, for a loaded machine) for its word.
  const auto written = [&] {
    std::ifstream file(folder.path() / "launched.txt");
    std::string word;
    return static_cast<bool>(file >> word) && word == "started";
  };
  const DWORD give_up = GetTickCount() + 20000;
  while (!written() && GetTickCount() < give_up) Sleep(10);
  EXPECT_TRUE(written());
}

TEST(Win32Launch, AMissingProgramIsAnError) {
  const std::error_code launched = LaunchCommand("kestrova-no-such-program.exe x", SW_SHOW);
  EXPECT_EQ(launched, std::error_code(ERROR_FILE_NOT_FOUND, std::system_category()));
}

}  // namespace
}  // namespace kestrova
