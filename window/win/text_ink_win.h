// What a text looks like once drawn: how much ink it leaves and where that ink ends. GDI's
// measurements say where each character advances to, not what the font's glyphs cover.
#pragma once

#include <windows.h>

#include <string_view>

namespace kestrova {

struct TextInk {
  long long amount;  // the darkening of a white cell summed over its pixels, 255 a black pixel
  int right;         // one past the rightmost column touched, 0 when nothing was drawn
};

// `text` drawn on one line in `font`, black on white from x = 0, as TextOut draws it.
TextInk MeasureInk(HFONT font, std::wstring_view text);

}  // namespace kestrova
