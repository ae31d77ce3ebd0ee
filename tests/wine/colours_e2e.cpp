// End-to-end check of kestrova.exe's colours in the prefix's colour schemes, read from the
// pixels of its window on the X server: the default scheme, high contrast black and white, and
// a dark scheme of a user's own (tests/wine/schemes/*.reg); and a scheme changed while the
// window is open.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/screen_pixels.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"
#include "window/readable_colour.h"

namespace kestrova::e2e {
namespace {

constexpr wchar_t kColoursKey[] = L"Control Panel\\Colors";

using Colours = std::vector<std::pair<std::wstring, Rgb>>;  // registry name, colour

std::optional<Rgb> ParseRgb(const std::wstring& text) {
  unsigned red = 0, green = 0, blue = 0;
  if (swscanf(text.c_str(), L"%u %u %u", &red, &green, &blue) != 3) return std::nullopt;
  return Rgb{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

std::optional<std::wstring> ReadValue(const std::wstring& name) {
  wchar_t value[64] = {};
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kColoursKey, name.c_str(), RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

void WriteValue(const std::wstring& name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kColoursKey, name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// The colours of a scheme file ("Name"="R G B" lines), from the folder that run-e2e.sh names.
Colours SchemeFile(const std::string& name) {
  Colours colours;
  const char* folder = std::getenv("KESTROVA_SCHEMES");
  if (!folder) return colours;
  // The folder's Unix path, seen through drive Z:.
  std::wstring path = L"Z:" + Wide(folder) + L"/" + Wide(name) + L".reg";
  std::replace(path.begin(), path.end(), L'/', L'\\');
  std::wifstream in{std::filesystem::path(path)};
  for (std::wstring line; std::getline(in, line);) {
    const size_t split = line.find(L"\"=\"");
    if (line.empty() || line[0] != L'"' || split == std::wstring::npos) continue;
    const std::wstring value = line.substr(split + 3, line.rfind(L'"') - split - 3);
    if (const std::optional<Rgb> rgb = ParseRgb(value)) {
      colours.emplace_back(line.substr(1, split - 1), *rgb);
    }
  }
  return colours;
}

// Where Wine keeps the colours that a program set with SetSysColors, for the rest of the
// session: they win over Control Panel\Colors for every program started later.
constexpr wchar_t kSetColoursKey[] =
    L"Software\\Wine\\Temporary System Parameters\\Control Panel\\Colors";

// The text values of a key of HKEY_CURRENT_USER, by name.
std::map<std::wstring, std::wstring> ValuesOf(const wchar_t* path) {
  std::map<std::wstring, std::wstring> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256], data[256];
    DWORD name_size = 256, data_size = sizeof data - sizeof data[0], type = 0;
    if (RegEnumValueW(key, i, name, &name_size, nullptr, &type,
                      reinterpret_cast<BYTE*>(data), &data_size) != ERROR_SUCCESS) {
      break;
    }
    data[data_size / sizeof data[0]] = 0;
    if (type == REG_SZ) values[name] = data;
  }
  RegCloseKey(key);
  return values;
}

// A scheme written to the prefix's HKCU\Control Panel\Colors, where programs read it as they
// start; the old values come back when the object goes, and the colours a program set while it
// was there go.
class SchemeInPrefix {
 public:
  explicit SchemeInPrefix(const Colours& colours) : set_colours_(ValuesOf(kSetColoursKey)) {
    for (const auto& [name, rgb] : colours) {
      old_.emplace_back(name, ReadValue(name));
      WriteValue(name, std::to_wstring(rgb.red) + L" " + std::to_wstring(rgb.green) + L" " +
                           std::to_wstring(rgb.blue));
    }
  }
  ~SchemeInPrefix() {
    for (const auto& [name, value] : ValuesOf(kSetColoursKey)) {
      const auto old = set_colours_.find(name);
      if (old == set_colours_.end()) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kSetColoursKey, name.c_str());
      } else if (old->second != value) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kSetColoursKey, name.c_str(), REG_SZ,
                        old->second.c_str(),
                        static_cast<DWORD>((old->second.size() + 1) * sizeof(wchar_t)));
      }
    }
    for (const auto& [name, value] : old_) {
      if (value) {
        WriteValue(name, *value);
      } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kColoursKey, name.c_str());
      }
    }
  }
  SchemeInPrefix(const SchemeInPrefix&) = delete;
  SchemeInPrefix& operator=(const SchemeInPrefix&) = delete;

 private:
  const std::map<std::wstring, std::wstring> set_colours_;
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> old_;
};

Rgb Registered(const wchar_t* name) {
  return ParseRgb(ReadValue(name).value_or(L"")).value_or(kBlack);
}

uint32_t AsPixel(Rgb rgb) { return uint32_t{rgb.red} << 16 | rgb.green << 8 | rgb.blue; }
Rgb AsRgb(uint32_t pixel) {
  return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
          static_cast<uint8_t>(pixel)};
}

std::string Hex(Rgb rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
  return text;
}

// What a control shows: its commonest colour, the background, and the colour that stands out
// most from it among those drawn at least twice (a text's ink, not a stray edge pixel).
struct Seen {
  Rgb background, ink;
  double contrast;
};

Seen Look(const Picture& picture, const RECT& place) {
  std::map<uint32_t, int> counts;
  for (int y = place.top; y < place.bottom; ++y) {
    for (int x = place.left; x < place.right; ++x) ++counts[picture.At(x, y)];
  }
  uint32_t background = 0;
  for (const auto& [pixel, count] : counts) {
    if (count > counts[background]) background = pixel;
  }
  Seen shown{AsRgb(background), AsRgb(background), 1.0};
  for (const auto& [pixel, count] : counts) {
    const double contrast = ContrastRatio(AsRgb(pixel), shown.background);
    if (count >= 2 && contrast > shown.contrast) shown = {shown.background, AsRgb(pixel), contrast};
  }
  return shown;
}

// The control's place in the window's client area.
RECT PlaceOf(HWND window, HWND control) {
  RECT place = {};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool Same(Rgb a, Rgb b) { return AsPixel(a) == AsPixel(b); }

// Checks every text of the window, painted on `face`, and prints what it measured. The labels
// without a colour of their own are in the scheme's `text` colour.
void CheckReadable(const RunningProgram& program, const std::string& scheme, Rgb face, Rgb text) {
  const Picture picture = Painted(program.window(), AsPixel(face));
  ASSERT_FALSE(picture.pixels.empty()) << scheme << ": the window never showed " << Hex(face);
  std::cout << scheme << " (face " << Hex(face) << "):";
  for (size_t i = 0; i < kControls.size(); ++i) {
    const auto row = static_cast<ControlIndex>(i);
    const Seen shown = Look(picture, PlaceOf(program.window(), program.Control(row)));
    std::printf(" %s %s %.1f:1;", std::string(kControls[row].name).c_str(),
                Hex(shown.ink).c_str(), shown.contrast);
    EXPECT_GE(shown.contrast, kReadableContrast)
        << scheme << ": " << kControls[row].name << " " << Hex(shown.ink) << " on "
        << Hex(shown.background);
    if (IsLabel(kControls[row])) {
      EXPECT_TRUE(Same(shown.background, face)) << scheme << ": " << kControls[row].name;
      if (!kControls[row].colour) {
        EXPECT_TRUE(Same(shown.ink, text))
            << scheme << ": " << kControls[row].name << " " << Hex(shown.ink);
      }
    }
  }
  std::cout << std::endl;
}

class InEveryScheme : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pointer away from the window: the link's tooltip would show in the pictures.
    SetCursorPos(0, 0);
  }
};

TEST_F(InEveryScheme, TheDefaultSchemeKeepsTheBlueAndDarkensTheRed) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const Rgb face = Registered(L"ButtonFace");
  ASSERT_TRUE(Same(Registered(L"ButtonText"), kBlack));
  CheckReadable(program, "default", face, kBlack);
  const Picture picture = Painted(program.window(), AsPixel(face));
  ASSERT_FALSE(picture.pixels.empty());
  // The table's blue, on the scheme's face.
  const Seen link = Look(picture, PlaceOf(program.window(), program.Control(kLink)));
  EXPECT_TRUE(Same(link.ink, *kControls[kLink].colour)) << Hex(link.ink);
  // The pure red reads 3.7:1 on Wine's face: it is darkened, and stays a red.
  const Seen warning = Look(picture, PlaceOf(program.window(), program.Control(kWarning)));
  EXPECT_LT(warning.ink.red, kRed.red) << Hex(warning.ink);
  EXPECT_GT(warning.ink.red, 0xc0) << Hex(warning.ink);
  EXPECT_EQ(warning.ink.green, 0) << Hex(warning.ink);
  EXPECT_EQ(warning.ink.blue, 0) << Hex(warning.ink);
}

TEST_F(InEveryScheme, EveryTextReads) {
  for (const char* name : {"high-contrast-black", "high-contrast-white", "dark"}) {
    const Colours colours = SchemeFile(name);
    ASSERT_FALSE(colours.empty()) << name << ".reg: no colours (KESTROVA_SCHEMES)";
    const SchemeInPrefix scheme(colours);
    RunningProgram program;
    ASSERT_NE(program.window(), nullptr) << name;
    CheckReadable(program, name, Registered(L"ButtonFace"), Registered(L"ButtonText"));
  }
}

// Hooks scheme_refresh.dll into the program, which takes up the scheme now in the registry,
// through the loader beside this driver of the program's kind (64 or 32 bits); gives the
// loader's exit code, 0 when the program took the scheme up. The hook QuietGetMessageHook keeps
// WM_SYSCOLORCHANGE from the program's windows.
DWORD RefreshScheme(const RunningProgram& program, const wchar_t* hook = L"GetMessageHook") {
  wchar_t driver[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, driver, MAX_PATH);
  const std::filesystem::path folder = std::filesystem::path(driver).parent_path();
  BOOL emulated = FALSE;
  IsWow64Process(program.process(), &emulated);
  const std::wstring bits = emulated ? L"32" : L"";
  const std::wstring loader = (folder / (L"load_into" + bits + L".exe")).wstring();
  const std::wstring dll = (folder / (L"scheme_refresh" + bits + L".dll")).wstring();
  const DWORD thread = GetWindowThreadProcessId(program.window(), nullptr);
  std::wstring command =
      L"\"" + loader + L"\" " + std::to_wstring(thread) + L" \"" + dll + L"\" " + hook;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION loading = {};
  if (!CreateProcessW(loader.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &loading)) {
    return GetLastError();
  }
  DWORD code = 1;
  WaitForSingleObject(loading.hProcess, 60000);
  GetExitCodeProcess(loading.hProcess, &code);
  CloseHandle(loading.hThread);
  CloseHandle(loading.hProcess);
  return code;
}

TEST_F(InEveryScheme, ASchemeChangedWhileTheWindowIsOpenShowsAtOnce) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  CheckReadable(program, "default, before the change", Registered(L"ButtonFace"), kBlack);
  const Colours colours = SchemeFile("dark");
  ASSERT_FALSE(colours.empty());
  const SchemeInPrefix scheme(colours);
  ASSERT_EQ(RefreshScheme(program), 0u) << "the new scheme could not be given to the program";
  CheckReadable(program, "dark, changed while open", Registered(L"ButtonFace"),
                Registered(L"ButtonText"));
}

// The system's colours changed and the window hears of it by WM_SETTINGCHANGE alone, as when
// high contrast mode is turned on or off: it must choose its colours again and show them.
TEST_F(InEveryScheme, ASettingChangeRecoloursTheOpenWindow) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  const Colours colours = SchemeFile("dark");
  ASSERT_FALSE(colours.empty());
  const SchemeInPrefix scheme(colours);
  ASSERT_EQ(RefreshScheme(program, L"QuietGetMessageHook"), 0u)
      << "the new scheme could not be given to the program";
  const Rgb face = Registered(L"ButtonFace");
  // Wine has repainted the window on the new face, in the colours chosen before: the change
  // has not reached the program yet.
  const Picture before = Painted(program.window(), AsPixel(face));
  ASSERT_FALSE(before.pixels.empty());
  ASSERT_TRUE(Same(Look(before, PlaceOf(program.window(), program.Control(kAbout))).ink, kBlack));
  ASSERT_TRUE(SendMessageTimeoutW(program.window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0,
                                  SMTO_ABORTIFHUNG, 5000, nullptr));
  CheckReadable(program, "dark, after WM_SETTINGCHANGE", face, Registered(L"ButtonText"));
}

}  // namespace
}  // namespace kestrova::e2e
