// Measuring the dialog's labels with Pango, for the font size chosen in window/font_fit.h.
#pragma once

#include <pango/pango.h>

#include <string>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// True when the label's text, drawn in `context` with `family` at `points`, fits its box at
// `dpi` by TextFits: a wrapping label wrapped at its box's width, a label sized to its text on
// one line.
bool LabelFits(PangoContext* context, const ControlEntry& label, const std::string& family,
               double points, int dpi);

// `points` when every label fits at that size; otherwise the size FitFontSize chooses below
// it, a quarter point at a time down to 6 points. The table is drawn for Tahoma; a wider
// fallback font needs this to keep its text unclipped.
double FitFontPoints(PangoContext* context, const std::string& family, double points, int dpi);

}  // namespace kestrova::gtk
