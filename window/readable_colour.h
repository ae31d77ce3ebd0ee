// Text colours that stay readable on whatever background the desktop's colours give the window,
// for both front ends.
#pragma once

#include <optional>

#include "window/dialog_layout.h"

namespace kestrova {

// The contrast that every text reaches against its background, bold or not: the dialog's
// bold is 8.25 pt, far below the 14 pt from which a bold text may read at 3:1.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the
// accessibility guidelines define it from their relative luminance.
double ContrastRatio(Rgb first, Rgb second);

// The colour to draw a text on `background` so that it reaches kReadableContrast: the dialog's
// `own` colour when it does, else the theme's colour for that kind of text when the theme
// offers one that does, else the theme's colour (or `own`, when it offers none) taken towards
// black or white, whichever the background is farther from, just far enough (a step of at
// most one in each channel).
Rgb ReadableColour(Rgb own, std::optional<Rgb> theme, Rgb background);

}  // namespace kestrova
