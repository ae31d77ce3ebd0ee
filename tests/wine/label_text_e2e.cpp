// End-to-end check that kestrova.exe's labels and button show all of their text, in whatever
// face this prefix gives for the dialog's Tahoma: the driver lays the texts out itself with GDI,
// in the same fonts, and compares with the program's windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/shown_language.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace {

// A one-line label needs this much space before its neighbour, or its text runs into it.
constexpr int kGapPixels = 3;

// The dialog's font at `height` pixels, selected into a screen DC for as long as it lives.
class DialogFont {
 public:
  DialogFont(int height, const ControlEntry& entry) : dc_(GetDC(nullptr)) {
    LOGFONTW description = {};
    description.lfHeight = -height;
    description.lfWeight = entry.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = entry.underline;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    Wide(kFontName).copy(description.lfFaceName, LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&description);
    old_font_ = SelectObject(dc_, font_);
    GetTextMetricsW(dc_, &metrics_);
  }
  ~DialogFont() {
    SelectObject(dc_, old_font_);
    DeleteObject(font_);
    ReleaseDC(nullptr, dc_);
  }
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;

  SIZE LineSize(const std::wstring& text) const {
    SIZE size = {};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  }
  // The width of `text` on one line as a button draws it, without its access key's '&'.
  LONG ButtonLineWidth(const std::wstring& text) const {
    RECT box = {};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_SINGLELINE);
    return box.right - box.left;
  }
  // The extent of `text` wrapped at word boundaries to `width`, as a static control draws it.
  RECT Wrapped(const std::wstring& text, int width) const {
    RECT box = {0, 0, width, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    return box;
  }
  const TEXTMETRICW& metrics() const { return metrics_; }

 private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ old_font_ = nullptr;
  TEXTMETRICW metrics_ = {};
};

RECT PlaceOf(HWND control, HWND window) {
  RECT place = {};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The program's font height, told by its one-line labels: it sizes each to its text, the link
// to where its letters end, which may be short of the text's extent.
int FontHeightOfOneLineLabels(const std::vector<HWND>& children, HWND window, int start) {
  for (int height = start; height > 0; --height) {
    bool all_match = true;
    for (size_t i = 0; i < kControls.size(); ++i) {
      if (!kControls[i].auto_size) continue;
      const RECT place = PlaceOf(children[i], window);
      const SIZE size = DialogFont(height, kControls[i]).LineSize(Shown(kControls[i].text));
      const LONG width = place.right - place.left;
      all_match &= (kControls[i].underline ? size.cx >= width : size.cx == width) &&
                   size.cy == place.bottom - place.top;
    }
    if (all_match) return height;
  }
  return 0;
}

// The labels and the button that would not show all of their text at `height` in the
// program's window: a wrapping label whose lines do not all lie inside its box (a single line:
// down to its baseline), or whose longest word is wider than the box; a one-line label that
// runs into its neighbour or off the window; a button whose text is wider than the room inside
// its frame (two edges a side: the frame and as much space again).
std::vector<std::string> CutOff(const std::vector<HWND>& children, HWND window, int height) {
  RECT client = {};
  GetClientRect(window, &client);
  std::vector<std::string> cut;
  for (size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& entry = kControls[i];
    if (!IsLabel(entry) && entry.kind != ControlKind::kButton) continue;
    const DialogFont font(height, entry);
    const RECT place = PlaceOf(children[i], window);
    bool shows = true;
    if (entry.kind == ControlKind::kButton) {
      const LONG room = place.right - place.left - 4 * GetSystemMetrics(SM_CXEDGE);
      shows = font.ButtonLineWidth(Shown(entry.text)) <= room;
    } else if (entry.auto_size) {
      LONG right = client.right;
      for (HWND other : children) {
        const RECT beside = PlaceOf(other, window);
        if (beside.left > place.left && beside.top < place.bottom && place.top < beside.bottom) {
          right = std::min(right, beside.left);
        }
      }
      shows = place.left + font.LineSize(Shown(entry.text)).cx + kGapPixels <= right;
    } else {
      const LONG width = place.right - place.left, box_height = place.bottom - place.top;
      const RECT text = font.Wrapped(Shown(entry.text), width);
      const LONG line = font.metrics().tmHeight;
      const LONG lines = (text.bottom + line - 1) / line;
      const LONG depth = lines > 1 ? lines * line : font.metrics().tmAscent;
      shows = text.right <= width && depth <= box_height;
    }
    if (!shows) cut.emplace_back(entry.name);
  }
  return cut;
}

// At each resolution the program is started at (100, 125 and 150 % scaling).
class EveryText : public ::testing::TestWithParam<int> {};

TEST_P(EveryText, ShowsWholeInTheLargestFontThatAllows) {
  const int dpi = GetParam();
  SeeWindowsInTheirOwnPixels();
  const ScreenDpi resolution;
  ASSERT_TRUE(ScreenDpi::Set(static_cast<DWORD>(dpi)));
  RunningProgram program;
  const HWND window = program.window();
  ASSERT_NE(window, nullptr);
  const std::vector<HWND> children = Children(window);
  ASSERT_EQ(children.size(), kControls.size());
  const int table_height = static_cast<int>(std::lround(kFontPoints * dpi / 72));

  const int height = FontHeightOfOneLineLabels(children, window, table_height);
  ASSERT_GT(height, 0) << "the one-line labels' sizes match no size of the dialog's font";
  std::cout << "font: " << height << " pixels (the table's " << table_height << ")\n";
  EXPECT_EQ(CutOff(children, window, height), std::vector<std::string>{});
  if (height < table_height) {
    EXPECT_NE(CutOff(children, window, height + 1), std::vector<std::string>{})
        << "the font was made smaller than it had to be";
  }
}

INSTANTIATE_TEST_SUITE_P(AtResolution, EveryText, ::testing::Values(96, 120, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "dpi";
                         });

}  // namespace
}  // namespace kestrova::e2e
