// Text colours that stay readable on whatever background the desktop's colours give the window,
// for both front ends.
#pragma once

#include <optional>

#include "window/dialog_layout.h"

namespace kestrova {

// The contrast that a text reaches against its background.
inline constexpr double kReadableContrast = 4.5;
// The least contrast for a bold text: the Windows program's bold red "Warning:" on the faces of
// Windows' default schemes (#FF0000 on #F0F0F0 is 3.5:1, on XP's #ECE9D8 3.3:1).
inline constexpr double kReadableBoldContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the
// accessibility guidelines define it from their relative luminance.
double ContrastRatio(Rgb first, Rgb second);

// The colour to draw a text on `background` so that it reaches `needed`: the dialog's `own`
// colour when it does, else the theme's colour for that kind of text when the theme offers one
// that does, else the theme's colour (or `own`, when it offers none) taken towards black or
// white, whichever the background is farther from, just far enough.
Rgb ReadableColour(Rgb own, std::optional<Rgb> theme, Rgb background,
                   double needed = kReadableContrast);

}  // namespace kestrova
