// Text colours that stay readable on whatever background the desktop's theme gives the window.
#pragma once

#include <optional>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// The contrast that every text of the window reaches against its background.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the
// accessibility guidelines define it from their relative luminance.
double ContrastRatio(Rgb first, Rgb second);

// The colour to draw a text on `background`: the dialog's `own` colour when it is readable
// there, else the theme's colour for that kind of text when the theme offers one that is, else
// the theme's colour (or `own`, when it offers none) taken towards black or white, whichever
// the background is farther from, just far enough to be readable.
Rgb ReadableColour(Rgb own, std::optional<Rgb> theme, Rgb background);

}  // namespace kestrova::gtk
