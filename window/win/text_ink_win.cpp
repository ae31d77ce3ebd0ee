// Drawing a text into a memory bitmap and reading back its pixels.
#include "window/win/text_ink_win.h"

#include <algorithm>

namespace kestrova::win {

TextInk MeasureInk(HFONT font, std::wstring_view text) {
  TextInk ink = {0, 0};
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  SIZE extent = {};
  const int length = static_cast<int>(text.size());
  GetTextExtentPoint32W(dc, text.data(), length, &extent);
  // Room past the advance for an overhanging last glyph.
  const int width = extent.cx + 2 * static_cast<int>(metrics.tmMaxCharWidth) + 2;
  const int height = static_cast<int>(metrics.tmHeight) + 2;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    const RECT all = {0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text.data(), length);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const DWORD pixel = pixels[y * width + x];
        const int darkest = std::min({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF});
        if (darkest == 255) continue;
        ink.amount += 255 - darkest;
        ink.right = std::max(ink.right, x + 1);
      }
    }
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
  }
  SelectObject(dc, old_font);
  DeleteDC(dc);
  return ink;
}

bool DrawsBold(long long bold_ink, long long regular_ink) {
  // Real bolds of small sizes darken 1.3 to 1.7 times as much as their regular; a bold file
  // drawing the regular shapes, exactly as much.
  return bold_ink * 100 >= regular_ink * 115 && bold_ink > 0;
}

}  // namespace kestrova::win
