// Measuring the dialog's texts with GDI: for the font size chosen in window/font_fit.h, and for
// the labels sized to their text.
#pragma once

#include <windows.h>

#include "window/dialog_layout.h"
#include "window/font_fit.h"
#include "window/win/dialog_fonts.h"

namespace kestrova::win {

// The dialog's font at `dpi` by FitDialogFont: the table's size when every label's text fits its
// box by TextFits, laid out as its static control lays it out, and the button's text fits inside
// its frame; else the largest below it. A translation too long for the boxes even at 7 points
// has its wrapping labels run on below their boxes (LabelHeightLimit). Each size is measured at
// its nearest whole pixel height.
DialogFont FitFont(const DialogFace& face, int dpi);

// The box of a label sized to its text, in the dialog font at `pixel_height`: its text's extent
// on one line, except that an underlined label ends where its letters' ink does. The static
// control clips its text, underline and all, to its box; GDI underlines the whole extent, and
// Wine's Tahoma draws its bitmap sizes short of it, by up to a character's width.
SIZE SizeToText(const DialogFace& face, int pixel_height, const ControlEntry& label);

}  // namespace kestrova::win
