// Measuring the dialog's labels and button with GDI, for the font size chosen in
// window/font_fit.h.
#pragma once

#include "window/win/dialog_fonts.h"

namespace kestrova::win {

// The dialog font's em height in pixels at `dpi`: the table's size when every label's text
// fits its box by TextFits, laid out as its static control lays it out, and the button's text
// fits inside its frame, else the largest that FitDialogPoints finds below it. Each size is
// measured at its nearest whole pixel height.
int FitFontHeight(const DialogFace& face, int dpi);

}  // namespace kestrova::win
