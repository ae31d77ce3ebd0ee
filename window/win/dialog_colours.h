// The colours of the dialog's labels in the system's colour scheme, worked out again whenever
// the scheme changes.
#pragma once

#include <array>

#include "window/dialog_layout.h"

namespace kestrova::win {

// What the labels are drawn on and in: the system's colours for them, and whether high contrast
// mode asks every program to keep to the system's colours alone.
struct Scheme {
  Rgb face;       // COLOR_BTNFACE, the window's background
  Rgb text;       // COLOR_BTNTEXT
  Rgb hot_light;  // COLOR_HOTLIGHT, the colour of links
  bool high_contrast = false;
};

// The system's scheme as it is now.
Scheme CurrentScheme();

// A text colour for each row of kControls, in the table's order.
using LabelColours = std::array<Rgb, kControlCount>;

// Each label's colour on the scheme's face: the scheme's text colour, and for the labels with a
// colour of their own that colour where it reads on the face, else, for the blue link, the
// scheme's link colour, adjusted only if that does not read either, and for the bold red
// warning the red taken towards black or white just far enough. In high contrast mode the
// system's colours alone, as they are.
LabelColours ColoursOn(const Scheme& scheme);

}  // namespace kestrova::win
