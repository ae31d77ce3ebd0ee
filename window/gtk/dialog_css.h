// The application style sheet that makes the theme's widgets hold the dialog's twips boxes and
// gives the controls the table's font, weights and colours.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// The window's widget name, which scopes the style sheet to the main window: message boxes
// keep the theme's own look.
inline constexpr std::string_view kWindowName = "Form1";

// A colour for each row of kControls, in the table's order; only the rows with a colour of
// their own are read.
using ControlColours = std::array<Rgb, kControls.size()>;

// Each row's own colour from the table (black for a row without one, which is never read).
ControlColours TableColours();

// The style sheet for the main window, in `font_family` (a CSS family list) at `font_points`,
// with the coloured controls in `colours`. Each control is addressed by its name in the
// table, which the painter gives its widget.
std::string DialogCss(std::string_view font_family, double font_points,
                      const ControlColours& colours);

}  // namespace kestrova::gtk
