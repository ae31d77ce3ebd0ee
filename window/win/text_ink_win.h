// What a text looks like once drawn: how much ink it leaves and where that ink ends. GDI's
// measurements say where each character advances to, not what the font's glyphs cover.
#pragma once

#include <windows.h>

#include <string_view>

namespace kestrova::win {

struct TextInk {
  long long amount;  // the darkening of a white cell summed over its pixels, 255 a black pixel
  int right;         // one past the rightmost column touched, 0 when nothing was drawn
};

// `text` drawn on one line in `font`, black on white from x = 0, as TextOut draws it.
TextInk MeasureInk(HFONT font, std::wstring_view text);

// True when a bold font draws a text with clearly more ink than the regular one does. Some
// faces' bold files hold the regular glyph shapes at sizes without hand-made bitmaps, with
// only the widths of the bold; these draw the same ink as the regular.
bool DrawsBold(long long bold_ink, long long regular_ink);

}  // namespace kestrova::win
