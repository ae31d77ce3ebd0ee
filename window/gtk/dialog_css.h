// The application style sheet that makes the theme's widgets hold the dialog's twips boxes and
// gives the controls the table's font, weights and colours.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::gtk {

// The window's widget name, which scopes the style sheet to the main window: message boxes
// keep the theme's own look.
inline constexpr std::string_view kWindowName = "Form1";

// The style sheet for the main window, in `font_family` (a CSS family list) at `font_points`.
// Each control is addressed by its name in the table, which the painter gives its widget.
std::string DialogCss(std::string_view font_family, double font_points);

}  // namespace kestrova::gtk
