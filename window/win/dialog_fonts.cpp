// The dialog's fonts, with a stand-in for the bold that Wine's own Tahoma draws as regular.
#include "window/win/dialog_fonts.h"

#include <string>
#include <string_view>

#include "platform/text/wide_text_win.h"
#include "window/dialog_layout.h"

namespace kestrova::win {
namespace {

// Wine's Tahoma (fonts-wine) has hand-made bold bitmaps for these em heights in pixels; at
// any other, its bold file draws the regular letters at bold widths.
constexpr int kWineTahomaBoldBitmapsFrom = 9;
constexpr int kWineTahomaBoldBitmapsUpTo = 12;
// Drawn from the same Bitstream Vera outlines as Wine's Tahoma, with a bold of its own.
constexpr std::wstring_view kWineTahomaBoldStandIn = L"DejaVu Sans";
// Wine's Tahoma's PostScript name, which its name table holds.
constexpr std::string_view kWineTahomaName = "WineTahoma";
// The "name" table's tag as GetFontData takes it: its four letters in file order.
constexpr DWORD kNameTable = 'n' | 'a' << 8 | 'm' << 16 | 'e' << 24;

HFONT CreateFontNamed(std::wstring_view face, int pixel_height, bool bold, bool underline) {
  LOGFONTW description = {};
  description.lfHeight = -pixel_height;  // negative: the em height, not the cell's
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = underline;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = DEFAULT_QUALITY;
  face.substr(0, LF_FACESIZE - 1).copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

bool IsWineTahoma(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = SelectObject(dc, font);
  const DWORD size = GetFontData(dc, kNameTable, 0, nullptr, 0);
  std::string table(size == GDI_ERROR ? 0 : size, '\0');
  if (!table.empty()) GetFontData(dc, kNameTable, 0, table.data(), size);
  SelectObject(dc, old_font);
  DeleteDC(dc);
  return table.find(kWineTahomaName) != std::string::npos;
}

}  // namespace

DialogFace::DialogFace() {
  const HFONT font = CreateFontNamed(Widen(kFontName), kWineTahomaBoldBitmapsUpTo, false, false);
  wine_tahoma_ = IsWineTahoma(font);
  DeleteObject(font);
}

HFONT DialogFace::Font(int pixel_height, bool bold, bool underline) const {
  const bool stand_in = bold && wine_tahoma_ &&
                        (pixel_height < kWineTahomaBoldBitmapsFrom ||
                         pixel_height > kWineTahomaBoldBitmapsUpTo);
  return CreateFontNamed(stand_in ? std::wstring(kWineTahomaBoldStandIn) : Widen(kFontName),
                         pixel_height, bold, underline);
}

}  // namespace kestrova::win
