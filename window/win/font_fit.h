// Choosing the dialog font's height so that every label shows all of its text in its box.
// Plain arithmetic over measurements; font_fit_win.cpp does the measuring.
#pragma once

#include "window/dialog_layout.h"

namespace kestrova {

// A label's text laid out in some font, in pixels: the extent of all its lines, and the
// height of one line and its ascent (from the line's top to its baseline).
struct TextLayout {
  int width;
  int height;
  int line_height;
  int ascent;
};

// True when `text` shows whole in the label's box: no wider than LabelWidthLimit, and every line's
// baseline inside the box's height. The last line's descenders may be cut: the table's
// one-line boxes are shorter than a line even in the font they were drawn for.
bool TextFits(const ControlEntry& label, const TextLayout& text, int dpi_x, int dpi_y);

// True when a bold font draws a text with clearly more ink than the regular one does. Some
// faces' bold files hold the regular glyph shapes at sizes without hand-made bitmaps, with
// only the widths of the bold; these draw the same ink as the regular.
bool DrawsBold(long long bold_ink, long long regular_ink);

// `height` when `fits(height)`; otherwise the largest height below it, one pixel at a time,
// for which `fits` holds, or `floor` when none above `floor` does. Never more than `height`.
template <typename Fits>
int FitFontHeight(int height, int floor, Fits fits) {
  for (int size = height; size > floor; --size) {
    if (fits(size)) return size;
  }
  return height < floor ? height : floor;
}

// As FitFontHeight, preferring a height at which `keeps` holds as well (the labels break their
// lines where they do on the reference screen); when no height above `floor` satisfies both,
// the height FitFontHeight chooses on `fits` alone.
template <typename Fits, typename Keeps>
int FitFontHeightKeeping(int height, int floor, Fits fits, Keeps keeps) {
  for (int size = height; size > floor; --size) {
    if (fits(size) && keeps(size)) return size;
  }
  return FitFontHeight(height, floor, fits);
}

}  // namespace kestrova
