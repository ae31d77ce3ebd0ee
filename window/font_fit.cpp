// Whether a control's measured text fits its box from the table.
#include "window/font_fit.h"

#include <algorithm>

namespace kestrova {

bool TextFits(const ControlEntry& control, const TextLayout& text, int dpi, LabelRoom room) {
  if (text.line_height <= 0) return false;
  const int lines = std::max(1, (text.height + text.line_height - 1) / text.line_height);
  // One line needs only its baseline inside; several need all of their height.
  const int depth = lines == 1 ? text.ascent : text.height;
  return text.width <= TextWidthLimit(control, dpi) &&
         depth <= LabelHeightLimit(control, dpi, room);
}

}  // namespace kestrova
