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

// The dialog's font size in `family`: the table's own when every label fits at it, else the
// largest FitDialogPoints finds below it. A font wider than Tahoma needs this to keep its text
// unclipped.
double FitFontPoints(PangoContext* context, const std::string& family, int dpi);

}  // namespace kestrova::gtk
