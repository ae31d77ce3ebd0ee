// The dialog's bold under Wine's own Tahoma (fonts-wine), whose bold file draws bold only at
// some sizes: DialogFace must give Tahoma's bold wherever it draws bold, and a real bold of
// another face elsewhere. Told here by the letters' stems, never by a list of sizes.
#include "window/win/dialog_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/font_fit.h"

namespace kestrova::win {
namespace {

// Wine's Tahoma for this process alone, as the program sees it in the end-to-end tests.
class WineTahoma {
 public:
  WineTahoma() {
    for (const wchar_t* file : kFiles) {
      if (AddFontResourceExW(file, FR_PRIVATE, nullptr) > 0) ++loaded_;
    }
  }
  ~WineTahoma() {
    for (const wchar_t* file : kFiles) RemoveFontResourceExW(file, FR_PRIVATE, nullptr);
  }
  WineTahoma(const WineTahoma&) = delete;
  WineTahoma& operator=(const WineTahoma&) = delete;
  bool loaded() const { return loaded_ == 2; }

 private:
  static constexpr const wchar_t* kFiles[] = {L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf",
                                              L"Z:\\usr\\share\\wine\\fonts\\tahomabd.ttf"};
  int loaded_ = 0;
};

HFONT Tahoma(int pixel_height, bool bold) {
  LOGFONTW description = {};
  description.lfHeight = -pixel_height;
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  Widen(kFontName).copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

// The width in pixels of the stem of an "l" drawn black on white in `font` (which it deletes),
// halfway down: a bold's is wider than the regular's, where a regular drawn wider has the same.
double StemWidth(HFONT font) {
  constexpr int kSide = 64;
  const HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof info.bmiHeader, kSide, -kSide, 1, 32, BI_RGB};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  const HGDIOBJ old_font = SelectObject(dc, font);
  PatBlt(dc, 0, 0, kSide, kSide, WHITENESS);
  TextOutW(dc, 4, 4, L"l", 1);
  GdiFlush();
  const auto* pixels = static_cast<const unsigned char*>(bits);
  const auto darkness = [&](int x, int y) { return 255 - pixels[(y * kSide + x) * 4 + 1]; };
  std::vector<int> inked_rows;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (darkness(x, y) > 0) {
        inked_rows.push_back(y);
        break;
      }
    }
  }
  double width = 0;
  if (!inked_rows.empty()) {
    const int middle = inked_rows[inked_rows.size() / 2];
    for (int x = 0; x < kSide; ++x) width += darkness(x, middle) / 255.0;
  }
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DeleteObject(font);
  return width;
}

// The face that GDI draws `font` in, which it deletes.
std::wstring FaceOf(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = SelectObject(dc, font);
  wchar_t name[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, name);
  SelectObject(dc, old_font);
  DeleteDC(dc);
  DeleteObject(font);
  return name;
}

// A bold whose stems are this many times the regular's draws bold; Wine's Tahoma's bold file,
// where it has no bitmaps, draws stems as wide as the regular's.
constexpr double kBoldStems = 1.5;

TEST(DialogFace, UnderWinesTahomaTheBoldIsTahomasWhereverItDrawsBoldAndARealBoldElsewhere) {
  const WineTahoma fonts;
  ASSERT_TRUE(fonts.loaded()) << "Wine's Tahoma (fonts-wine) is not in /usr/share/wine/fonts";
  const DialogFace face;
  // From the smallest size the fitting may choose at 96 dpi to the table's at 200 % and more.
  const int smallest = PointsToPixels(kSmallestFontPoints, 96);
  for (int height = smallest; height <= 24; ++height) {
    SCOPED_TRACE(std::to_string(height) + " pixels");
    const double regular = StemWidth(Tahoma(height, false));
    const bool tahoma_draws_bold = StemWidth(Tahoma(height, true)) >= kBoldStems * regular;
    const std::wstring bold_face = FaceOf(face.Font(height, true, false));
    EXPECT_EQ(bold_face == Widen(kFontName), tahoma_draws_bold)
        << "the bold is " << Narrow(bold_face) << "; Tahoma's bold file draws "
        << (tahoma_draws_bold ? "bold" : "regular stems");
    // At the smallest size no face draws a stem much wider than a pixel.
    if (height > smallest) {
      EXPECT_GE(StemWidth(face.Font(height, true, false)), kBoldStems * regular);
    }
    EXPECT_EQ(FaceOf(face.Font(height, false, false)), Widen(kFontName));
  }
}

}  // namespace
}  // namespace kestrova::win
