// End-to-end check of kestrova.exe at 100, 125, 150 and 200% scaling, read from the pixels of
// its window on the X server: its bold labels are bold, its wrapping labels show every line
// their text needs, and the link's underline ends with its text. The dialog's face is Wine's own
// Tahoma, whose bold file draws regular letters at sizes without bitmaps.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/screen_pixels.h"
#include "tests/wine/shown_language.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace {

// Wine's GDI keeps a font it has made for a LOGFONT, face and all, after the face's file is
// removed again, and gives it for the same LOGFONT later. The driver's own fonts ask for
// outlines explicitly (which changes nothing for a TrueType face) so that none of them is what
// another test later asks for.
constexpr BYTE kOwnFonts = OUT_TT_PRECIS;
// Wine's Tahoma in this prefix's Fonts folder, for the programs started from now on, and in this
// driver's own font table; what it added goes again when the object does.
class WineTahoma {
 public:
  WineTahoma() {
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    for (const wchar_t* name : {L"tahoma.ttf", L"tahomabd.ttf"}) {
      const std::wstring installed = std::wstring(windows) + L"\\Fonts\\" + name;
      if (GetFileAttributesW(installed.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const std::wstring source = std::wstring(L"Z:\\usr\\share\\wine\\fonts\\") + name;
        if (!CopyFileW(source.c_str(), installed.c_str(), TRUE)) continue;
        copied_.push_back(installed);
      }
      if (AddFontResourceExW(installed.c_str(), FR_PRIVATE, nullptr) > 0) {
        loaded_.push_back(installed);
      }
    }
  }
  ~WineTahoma() {
    for (const std::wstring& file : loaded_) {
      RemoveFontResourceExW(file.c_str(), FR_PRIVATE, nullptr);
    }
    for (const std::wstring& file : copied_) DeleteFileW(file.c_str());
  }
  WineTahoma(const WineTahoma&) = delete;
  WineTahoma& operator=(const WineTahoma&) = delete;

  bool loaded() const { return loaded_.size() == 2; }

 private:
  std::vector<std::wstring> copied_;
  std::vector<std::wstring> loaded_;
};

// How far a pixel is from the background, 0 to 765.
int InkOf(uint32_t pixel, uint32_t background) {
  int ink = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    ink += std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                    static_cast<int>(background >> shift & 0xFF));
  }
  return ink;
}

// The dialog face at `height` pixels, regular or bold.
HFONT DialogFont(int height, bool bold) {
  LOGFONTW description = {};
  description.lfHeight = -height;
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = kOwnFonts;
  Wide(kFontName).copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

// The driver's own drawing of `text` in the dialog face at `height`, on `background`, one line
// per entry of `lines` a `pitch` apart.
Picture Draw(const std::vector<std::wstring>& lines, int height, bool bold, COLORREF colour,
             COLORREF background, int width, int picture_height, int pitch) {
  Picture picture{width, picture_height, {}};
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -picture_height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  const HFONT font = DialogFont(height, bold);
  const HGDIOBJ old_font = SelectObject(dc, font);
  const HBRUSH brush = CreateSolidBrush(background);
  const RECT all = {0, 0, width, picture_height};
  FillRect(dc, &all, brush);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  for (size_t i = 0; i < lines.size(); ++i) {
    TextOutW(dc, 0, static_cast<int>(i) * pitch, lines[i].c_str(),
             static_cast<int>(lines[i].size()));
  }
  GdiFlush();
  const auto* pixels = static_cast<const uint32_t*>(bits);
  picture.pixels.assign(pixels, pixels + static_cast<size_t>(width) * picture_height);
  DeleteObject(brush);
  SelectObject(dc, old_font);
  DeleteObject(font);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return picture;
}

// The extent of `text` on one line in the regular dialog face at `height`, and the face's
// metrics there.
SIZE LineSize(const std::wstring& text, int height, TEXTMETRICW* metrics) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HFONT font = DialogFont(height, false);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  GetTextMetricsW(dc, metrics);
  SelectObject(dc, old_font);
  DeleteObject(font);
  DeleteDC(dc);
  return size;
}

// The lines that `text` wraps into at `width` in the regular dialog face at `height`, as
// DrawText breaks them.
std::vector<std::wstring> Wrap(const std::wstring& text, int height, int width) {
  std::vector<std::wstring> lines;
  const HDC dc = CreateCompatibleDC(nullptr);
  LOGFONTW description = {};
  description.lfHeight = -height;
  description.lfWeight = FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = kOwnFonts;
  Wide(kFontName).copy(description.lfFaceName, LF_FACESIZE - 1);
  const HFONT font = CreateFontIndirectW(&description);
  const HGDIOBJ old_font = SelectObject(dc, font);
  size_t line_start = 0;
  int lines_before = 0;
  for (size_t end = 0; end < text.size();) {
    const size_t word_start = end;
    end = std::min(text.find(L' ', end + 1), text.size() - 1) + 1;
    RECT box = {0, 0, width, 0};
    const int extent = DrawTextW(dc, text.c_str(), static_cast<int>(end), &box,
                                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (extent > lines_before && word_start > 0) {
      lines.push_back(text.substr(line_start, word_start - 1 - line_start));
      line_start = word_start;
    }
    lines_before = std::max(lines_before, extent);
  }
  lines.push_back(text.substr(line_start));
  SelectObject(dc, old_font);
  DeleteObject(font);
  DeleteDC(dc);
  return lines;
}

// What the program drew for one control: its place in the client area and the pixels there.
struct Drawn {
  RECT place;
  const Picture* picture;
  uint32_t background;

  long long Ink() const {
    long long ink = 0;
    for (int y = place.top; y < place.bottom; ++y) {
      for (int x = place.left; x < place.right; ++x) ink += InkOf(picture->At(x, y), background);
    }
    return ink;
  }
  bool Inked(int x, int y) const {
    return InkOf(picture->At(place.left + x, place.top + y), background) > 0;
  }
};

long long InkOf(const Picture& picture, uint32_t background) {
  long long ink = 0;
  for (uint32_t pixel : picture.pixels) ink += InkOf(pixel & 0xFFFFFF, background);
  return ink;
}

// One run of the program at `dpi`, with what it drew.
struct ScaledRun {
  int dpi = 0;
  int font_height = 0;
  Picture picture;
  std::vector<RECT> places;
};

ScaledRun Start(int dpi) {
  ScaledRun run;
  run.dpi = dpi;
  if (!ScreenDpi::Set(static_cast<DWORD>(dpi))) return run;
  RunningProgram program;
  if (!program.window()) return run;
  for (HWND child : Children(program.window())) {
    RECT place = {};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, program.window(), reinterpret_cast<POINT*>(&place), 2);
    run.places.push_back(place);
  }
  // The program's font height, told by the copyright line: it is sized to its text.
  const RECT& copyright = run.places[kCopyright];
  const std::wstring text = Wide(kControls[kCopyright].text);
  for (int height = dpi / 4; height > 0 && !run.font_height; --height) {
    TEXTMETRICW metrics = {};
    const SIZE size = LineSize(text, height, &metrics);
    if (size.cx == copyright.right - copyright.left &&
        metrics.tmHeight == copyright.bottom - copyright.top) {
      run.font_height = height;
    }
  }
  run.picture = Painted(program.window(), AsPixel(GetSysColor(COLOR_BTNFACE)));
  return run;
}

class AtEveryScaling : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SeeWindowsInTheirOwnPixels();
    // The pointer away from the window: the link's tooltip would show in the pictures.
    SetCursorPos(0, 0);
    face_ = new WineTahoma;
    dpi_ = new ScreenDpi;
    for (int dpi : {96, 120, 144, 192}) runs_->push_back(Start(dpi));
  }
  static void TearDownTestSuite() {
    delete dpi_;
    delete face_;
    runs_->clear();
  }

  static inline WineTahoma* face_ = nullptr;
  static inline ScreenDpi* dpi_ = nullptr;
  static inline std::vector<ScaledRun>* runs_ = new std::vector<ScaledRun>;
};

TEST_F(AtEveryScaling, TheProgramRanAndDrewItsWindow) {
  ASSERT_TRUE(face_->loaded()) << "Wine's Tahoma (fonts-wine) is not in /usr/share/wine/fonts";
  for (const ScaledRun& run : *runs_) {
    EXPECT_EQ(run.picture.width, TwipsToPixels(kClientWidthTwips, run.dpi)) << run.dpi << " dpi";
    EXPECT_EQ(run.places.size(), kControls.size()) << run.dpi << " dpi";
    EXPECT_GT(run.font_height, 0) << run.dpi << " dpi: the copyright line fits no Tahoma size";
    std::cout << RunLocale() << ", " << run.dpi << " dpi: font " << run.font_height
              << " pixels\n";
  }
}

// Below this em height in pixels, the smallest that a long translation may need, a bold and a
// regular Tahoma leave about as much ink: Wine's bold there is the regular letters made wider,
// and a real bold face's strokes are shades of grey. Only larger sizes are told apart by ink.
constexpr int kSmallestBoldToldByInk = 9;

TEST_F(AtEveryScaling, BoldLabelsDrawBold) {
  for (const ScaledRun& run : *runs_) {
    ASSERT_TRUE(!run.picture.pixels.empty() && run.font_height) << run.dpi << " dpi: not drawn";
    if (run.font_height < kSmallestBoldToldByInk) continue;
    const uint32_t background = AsPixel(GetSysColor(COLOR_BTNFACE));
    for (ControlIndex row : {kSignIn, kWarning}) {
      const ControlEntry& entry = kControls[row];
      const Rgb own = entry.colour.value_or(kBlack);
      const COLORREF colour = RGB(own.red, own.green, own.blue);
      const Drawn drawn{run.places[row], &run.picture, background};
      const int width = drawn.place.right - drawn.place.left;
      const int height = drawn.place.bottom - drawn.place.top;
      // The same text in the regular weight, drawn here in the program's colours.
      const long long regular =
          InkOf(Draw({Shown(entry.text)}, run.font_height, false, colour,
                     GetSysColor(COLOR_BTNFACE), width + run.font_height, height, 0),
                background);
      EXPECT_GE(drawn.Ink() * 100, regular * 125)
          << entry.name << " at " << run.dpi << " dpi: " << drawn.Ink() << " of ink, the regular "
          << regular;
    }
  }
}

TEST_F(AtEveryScaling, WrappingLabelsShowAllOfTheirLines) {
  for (const ScaledRun& run : *runs_) {
    ASSERT_TRUE(!run.picture.pixels.empty() && run.font_height) << run.dpi << " dpi: not drawn";
    const uint32_t background = AsPixel(GetSysColor(COLOR_BTNFACE));
    for (ControlIndex row : {kAbout, kHowTo, kWarningText}) {
      const ControlEntry& entry = kControls[row];
      const Drawn drawn{run.places[row], &run.picture, background};
      const int width = drawn.place.right - drawn.place.left;
      const int height = drawn.place.bottom - drawn.place.top;
      // The lines that the text needs in the program's font at the box's width: the last one's
      // baseline inside the box, and drawn here one under the other, what the program drew.
      const std::vector<std::wstring> lines = Wrap(Shown(entry.text), run.font_height, width);
      TEXTMETRICW metrics = {};
      LineSize(L"x", run.font_height, &metrics);
      const int pitch = metrics.tmHeight;
      EXPECT_LE(static_cast<int>(lines.size() - 1) * pitch + metrics.tmAscent, height)
          << entry.name << " at " << run.dpi << " dpi: " << lines.size() << " lines of " << pitch
          << " pixels in a box " << height << " high";
      const Picture expected = Draw(lines, run.font_height, false, RGB(0, 0, 0),
                                    GetSysColor(COLOR_BTNFACE), width, height, pitch);
      int differing = 0, inked = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const bool want = InkOf(expected.At(x, y), background) > 0;
          inked += want;
          differing += want != drawn.Inked(x, y);
        }
      }
      EXPECT_LE(differing * 50, inked)  // 2%
          << entry.name << " at " << run.dpi << " dpi: " << differing << " of " << inked
          << " pixels differ from its lines";
    }
  }
}

TEST_F(AtEveryScaling, TheLinksUnderlineEndsWithItsText) {
  for (const ScaledRun& run : *runs_) {
    ASSERT_FALSE(run.picture.pixels.empty()) << run.dpi << " dpi: not drawn";
    const Drawn link{run.places[kLink], &run.picture, AsPixel(GetSysColor(COLOR_BTNFACE))};
    const int width = link.place.right - link.place.left;
    const int height = link.place.bottom - link.place.top;
    int letters_end = 0, underline_end = 0;
    for (int y = 0; y < height; ++y) {
      int inked = 0, row_end = 0;
      for (int x = 0; x < width; ++x) {
        if (link.Inked(x, y)) {
          ++inked;
          row_end = x + 1;
        }
      }
      // The underline is the row inked most of the way across; the rest are letters.
      int& end = inked * 2 > width ? underline_end : letters_end;
      end = std::max(end, row_end);
    }
    EXPECT_GT(underline_end, 0) << run.dpi << " dpi: no underline";
    EXPECT_LE(underline_end, letters_end)
        << run.dpi << " dpi: the underline runs " << underline_end - letters_end
        << " pixels past the text";
  }
}

}  // namespace
}  // namespace kestrova::e2e
