// Choosing the dialog font's size so that every label shows all of its text in its box: one
// rule and one search for both front ends, each of which only measures its own text.
#pragma once

#include "window/dialog_layout.h"

namespace kestrova {

// The smallest size the dialog font is shrunk to, and the step it shrinks by.
inline constexpr double kSmallestFontPoints = 6.0;
inline constexpr double kFontStepPoints = 0.25;
// The smallest size at which the dialog reads well: the font shrinks to it while every label
// keeps to its box; a text that needs less takes the room below its box first (FitDialogFont).
inline constexpr double kSmallestReadablePoints = 7.0;

// A label's text laid out in some font, in pixels: the extent of all its lines, and the
// height of one line and its ascent (from the line's top to its baseline).
struct TextLayout {
  int width;
  int height;
  int line_height;
  int ascent;
};

// True when `text` shows whole in the control's box at `dpi`: no wider than TextWidthLimit, and
// no deeper than LabelHeightLimit for `room`: a text of several lines with all of its lines, a
// text of one line down to its baseline. A single line's descenders may be cut, as the table's
// one-line boxes are shorter than a line even in the font they were drawn for; the last of
// several lines with its descenders cut would read as text cut off.
bool TextFits(const ControlEntry& control, const TextLayout& text, int dpi,
              LabelRoom room = LabelRoom::kBox);

// `start` when `fits(start)`; otherwise the largest size below it, `step` at a time, for which
// `fits` holds, or `floor` when none above `floor` does. `floor` itself is never measured, and
// the answer is never more than `start`.
template <typename Size, typename Fits>
Size FitFontSize(Size start, Size floor, Size step, Fits fits) {
  for (Size size = start; size > floor; size -= step) {
    if (fits(size)) return size;
  }
  return start < floor ? start : floor;
}

// The dialog's font: its size in points, and how far its wrapping labels run.
struct DialogFont {
  double points;
  LabelRoom room;
};

// The dialog's font for texts that `fits(points, room)` measures: the table's size when every
// text fits its box at it, else the largest below it, a quarter point at a time down to 7
// points, at which every text fits its box. Texts too long for their boxes even at 7 points (a
// long translation) take the room below their boxes, at the largest size from the table's own
// down to 6 points at which they fit there.
template <typename Fits>
DialogFont FitDialogFont(Fits fits) {
  const double boxed = FitFontSize(kFontPoints, kSmallestReadablePoints - kFontStepPoints,
                                   kFontStepPoints,
                                   [&](double points) { return fits(points, LabelRoom::kBox); });
  if (boxed >= kSmallestReadablePoints) return {boxed, LabelRoom::kBox};
  return {FitFontSize(kFontPoints, kSmallestFontPoints, kFontStepPoints,
                      [&](double points) { return fits(points, LabelRoom::kBoxAndBelow); }),
          LabelRoom::kBoxAndBelow};
}

}  // namespace kestrova
