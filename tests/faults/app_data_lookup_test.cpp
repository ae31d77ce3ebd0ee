// Finding the Messenger folder through a Wine prefix that is missing, bare, or whose user.reg
// is garbled: never a crash; the lookup falls back to the user's stock folder or finds nothing
// and says so, and in either case only the account's Winks can go.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "winks/account_winks.h"
#include "account/account_number.h"
#include "testing/scoped_environment_posix.h"
#include "tests/faults/account_snapshot.h"

namespace kestrova::faults {
namespace {
namespace fs = std::filesystem;
using testing::ScopedEnvironment;

constexpr char kSignInName[] = "someone@example.com";
constexpr char kUser[] = "kestrova";
// Where Wine puts the user's application data when the registry says nothing usable.
constexpr char kStockAppData[] = "drive_c/users/kestrova/AppData/Roaming";

std::string UserReg(std::string_view shell_folders_lines) {
  std::string text =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n"
      "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
      "1700000000\n#time=1d9a1b2c3d4e5f6\n";
  text += shell_folders_lines;
  text += "\n[Software\\\\Wine] 1700000000\n\"Version\"=\"win7\"\n";
  return text;
}

// A 300-character application-data folder, longer than the shell's 255-character buffer.
std::string LongAppData() {
  std::string windows = "C:\\users\\kestrova\\";
  while (windows.size() < 300) {
    windows += std::string(std::min<std::size_t>(60, 300 - windows.size()), 'x');
    if (windows.size() < 300) windows += '\\';
  }
  return windows;
}

std::string Escaped(std::string_view windows_path) {
  std::string text;
  for (const char c : windows_path) {
    if (c == '\\') text += '\\';
    text += c;
  }
  return text;
}

std::string LongAppDataFolder() {
  std::string relative = "drive_c/" + LongAppData().substr(3);
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return relative;
}

struct PrefixCase {
  const char* label;
  bool make_prefix;                     // else WINEPREFIX names a folder that is not there
  bool make_drive_c;                    // dosdevices/c: -> ../drive_c
  std::optional<std::string> user_reg;  // the file's text, if there is one
  std::string app_data;                 // where the account lives, relative to the prefix
  bool found;                           // the lookup is expected to reach it
};

// Names the case in test listings, instead of dumping its bytes.
void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.label; }

class AppDataLookupTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(AppDataLookupTest, FallsBackOrSaysNotFound) {
  const PrefixCase& c = GetParam();
  testing::TestFolder folder;
  const fs::path prefix = folder.path() / (c.make_prefix ? "prefix" : "no-prefix");
  if (c.make_prefix) fs::create_directories(prefix / "dosdevices");
  if (c.make_drive_c) {
    fs::create_directories(prefix / "drive_c");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
  }
  if (c.user_reg) folder.WriteFile("prefix/user.reg", *c.user_reg);
  const std::string winks = "prefix/" + c.app_data + "/Microsoft/MSN Messenger/" +
                            AccountFolderName(CalcMSNID(kSignInName)) + "/Winks3/";
  for (const char* name : {"a.dat", "b.dat", "c.dat"}) folder.WriteFile(winks + name);
  const TreeSnapshot before = SnapshotTree(folder.path());

  ScopedEnvironment wine_prefix("WINEPREFIX", prefix.c_str());
  ScopedEnvironment user("USER", kUser);
  ScriptedBoxes boxes;
  Form1 form(boxes);
  form.Form_Load();
  form.Command1_Click(kSignInName);

  // A data folder, when the prefix gives one, ends in Messenger's folder with nothing left
  // of the shell's buffer.
  const std::string messenger =
      MessengerDataFolder(kMsn7Store, prefix.string()).value_or(std::string());
  const std::string tail(kMsn7Store.messenger_folder);
  if (!messenger.empty()) {
    ASSERT_GE(messenger.size(), tail.size());
    EXPECT_EQ(messenger.substr(messenger.size() - tail.size()), tail);
    EXPECT_EQ(messenger.find('\0'), std::string::npos);
  } else {
    EXPECT_FALSE(c.found) << "no data folder, yet the account was to be reached";
  }
  if (c.found) {
    ASSERT_EQ(boxes.shown.size(), 2u) << messenger;
    EXPECT_EQ(boxes.shown[0].text, ConfirmationText(2) + "\r\n\r\n" +
                                       fs::canonical(folder.path() / winks).string() + "/");
    EXPECT_EQ(boxes.shown[1].text, WinksDeletedText());
    EXPECT_EQ(DiffExceptRemoved(before, SnapshotTree(folder.path()),
                                {winks + "a.dat", winks + "b.dat", winks + "c.dat"}),
              "");
  } else {
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Only the named prefix was searched, and the box says which it was.
    EXPECT_EQ(boxes.shown[0].text, std::string(kAccountNotFound) +
                                       "\r\n\r\nWine prefixes searched:\r\n" + prefix.string());
    EXPECT_EQ(DiffExceptRemoved(before, SnapshotTree(folder.path()), {}), "");
  }
}

constexpr char kBinary[] = "\x7f" "ELF\0\x01\xff\n[\n\"\\";
const std::string kStockLine = "\"AppData\"=\"C:\\\\users\\\\kestrova\\\\AppData\\\\Roaming\"";

INSTANTIATE_TEST_SUITE_P(
    Faults, AppDataLookupTest,
    ::testing::Values(
        PrefixCase{"NoPrefix", false, false, std::nullopt, "elsewhere", false},
        PrefixCase{"EmptyPrefix", true, false, std::nullopt, "drive_c", false},
        PrefixCase{"NoUserReg", true, true, std::nullopt, kStockAppData, true},
        PrefixCase{"StockUserReg", true, true, UserReg(kStockLine), kStockAppData, true},
        PrefixCase{"BinaryUserReg", true, true, std::string(kBinary, sizeof kBinary - 1),
                   kStockAppData, true},
        PrefixCase{"NoAppDataValue", true, true, UserReg("\"Cache\"=\"C:\\\\x\""),
                   kStockAppData, true},
        PrefixCase{"CutOffAppData", true, true,
                   UserReg("\"AppData\"=\"C:\\\\users\\\\kestrova\\\\App"), kStockAppData, true},
        PrefixCase{"AppDataNotAString", true, true,
                   UserReg("\"AppData\"=hex(2):43,00,3a,00,5c,00,00,00"), kStockAppData, true},
        PrefixCase{"AppDataNotADrive", true, true, UserReg("\"AppData\"=\"users\\\\kestrova\""),
                   kStockAppData, true},
        PrefixCase{"AppDataEmpty", true, true, UserReg("\"AppData\"=\"\""), kStockAppData, true},
        PrefixCase{"AppDataOnAnotherDrive", true, true,
                   UserReg("\"AppData\"=\"Q:\\\\AppData\""), kStockAppData, false},
        // A wildcard names no folder on Windows, so it must not become a pattern here.
        PrefixCase{"AppDataWithAWildcard", true, true,
                   UserReg("\"AppData\"=\"C:\\\\users\\\\*\""), "drive_c/users/*", false},
        PrefixCase{"AppDataClimbingAboveTheDrive", true, true,
                   UserReg("\"AppData\"=\"C:\\\\..\\\\..\\\\users\\\\kestrova\\\\AppData\\\\"
                           "Roaming\""),
                   kStockAppData, true},
        PrefixCase{"AppDataWithEscapes", true, true,
                   UserReg("\"AppData\"=\"C:\\\\users\\\\J\\x00fcrgen \\\"Q\\\"\\\\AppData\""),
                   "drive_c/users/J\xc3\xbcrgen \"Q\"/AppData", true},
        PrefixCase{"AppDataOf300Characters", true, true,
                   UserReg("\"AppData\"=\"" + Escaped(LongAppData()) + "\""),
                   LongAppDataFolder(), true}),
    [](const ::testing::TestParamInfo<PrefixCase>& info) { return info.param.label; });

// With no prefix at all the shell leaves its buffer untouched: there is no Messenger folder,
// so any name is simply not found.
TEST(AppDataLookup, NoPrefixGivesNoMessengerFolder) {
  testing::TestFolder folder;
  const std::string missing = (folder.path() / "missing").string();
  ScopedEnvironment wine_prefix("WINEPREFIX", missing.c_str());
  EXPECT_EQ(MessengerDataFolder(kMsn7Store, missing), std::nullopt);
  ScriptedBoxes boxes;
  Form1 form(boxes);
  form.Form_Load();
  form.Command1_Click(kSignInName);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, std::string(kAccountNotFound) +
                                     "\r\n\r\nWine prefixes searched:\r\n" + missing);
}

}  // namespace
}  // namespace kestrova::faults
