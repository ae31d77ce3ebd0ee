// Whether a label's measured text fits its box from the table.
#include "window/win/font_fit.h"

#include <algorithm>

namespace kestrova {
namespace {

// A one-line label keeps this much space before its neighbour on the right.
constexpr int kGapPixels = 3;

bool Overlaps(int top_a, int height_a, int top_b, int height_b) {
  return top_a < top_b + height_b && top_b < top_a + height_a;
}

// Twips from the label's left edge to the nearest control beside it on the right, or to the
// window's edge.
int RoomToTheRight(const ControlSpec& label) {
  int right = kClientWidthTwips;
  for (const ControlSpec& other : kControls) {
    if (other.left > label.left && Overlaps(label.top, label.height, other.top, other.height)) {
      right = std::min(right, other.left);
    }
  }
  return right - label.left;
}

}  // namespace

int WidthLimit(const ControlSpec& label, int dpi_x) {
  if (!label.auto_size) return TwipsToPixels(label.width, dpi_x);
  return TwipsToPixels(RoomToTheRight(label), dpi_x) - kGapPixels;
}

bool TextFits(const ControlSpec& label, const TextLayout& text, int dpi_x, int dpi_y) {
  if (text.line_height <= 0) return false;
  const int lines = std::max(1, (text.height + text.line_height - 1) / text.line_height);
  const int last_baseline = (lines - 1) * text.line_height + text.ascent;
  return text.width <= WidthLimit(label, dpi_x) &&
         last_baseline <= TwipsToPixels(label.height, dpi_y);
}

}  // namespace kestrova
