// Reading what a window shows from the X server's pixels, where Wine's X11 driver draws it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace kestrova::e2e {

// 32-bit pixels 0x00RRGGBB, top-down rows.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// A COLORREF (0x00BBGGRR) as a pixel.
uint32_t AsPixel(COLORREF colour);

// The pixels of `area` of the screen as the X server shows them: a screenshot that ImageMagick's
// import takes on the host. Empty when it cannot be taken.
Picture ScreenArea(const RECT& area);

// The window's client area once the program has painted it: `background` at the corner, where
// no control is, and the same picture twice running. Empty when that does not come.
Picture Painted(HWND window, uint32_t background);

}  // namespace kestrova::e2e
