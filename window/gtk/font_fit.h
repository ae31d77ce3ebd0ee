// Choosing a font size at which every label of the dialog shows all of its text.
#pragma once

#include <pango/pango.h>

#include <string>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// True when the label's text, drawn in `context` with `family` at `points`, fits its box at
// `dpi`: a wrapping label within its box's width and height, a label sized to its text on one
// line within its box's height and its room to the right.
bool LabelFits(PangoContext* context, const ControlEntry& label, const std::string& family,
               double points, int dpi);

// `points` when every label fits at that size; otherwise the largest size, a quarter point at
// a time down to 6 points, at which they all do. The table is drawn for Tahoma; a wider
// fallback font needs this to keep its text unclipped.
double FitFontPoints(PangoContext* context, const std::string& family, double points, int dpi);

}  // namespace kestrova::gtk
