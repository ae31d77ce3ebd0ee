// Whether a label's measured text fits its box from the table.
#include "window/win/font_fit.h"

#include <algorithm>

namespace kestrova {

bool TextFits(const ControlEntry& label, const TextLayout& text, int dpi_x, int dpi_y) {
  if (text.line_height <= 0) return false;
  const int lines = std::max(1, (text.height + text.line_height - 1) / text.line_height);
  const int last_baseline = (lines - 1) * text.line_height + text.ascent;
  return text.width <= LabelWidthLimit(label, dpi_x) &&
         last_baseline <= TwipsToPixels(label.height, dpi_y);
}

bool DrawsBold(long long bold_ink, long long regular_ink) {
  // Real bolds of small sizes darken 1.3 to 1.7 times as much as their regular; a bold file
  // drawing the regular shapes, exactly as much.
  return bold_ink * 100 >= regular_ink * 115 && bold_ink > 0;
}

}  // namespace kestrova
