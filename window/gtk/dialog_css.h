// The main window's style sheets: the fixed look of its controls, kept in the program's
// resources, and the sheet written from what the program works out on this screen and theme.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// The window's widget name, which scopes the written sheet to the main window.
inline constexpr std::string_view kWindowName = "Form1";

// The resource path of dialog.css, the fixed look that each of the dialog's controls carries.
inline constexpr const char* kControlsStyleSheet = "/org/kestrova/dialog.css";

// A colour for each row of kControls, in the table's order; only the rows with a colour of
// their own are read.
using ControlColours = std::array<Rgb, kControls.size()>;

// The main window's font, `font_family` (a CSS family list) at `font_points`, and the coloured
// controls in `colours`, each addressed by its name in the table.
std::string DialogCss(std::string_view font_family, double font_points,
                      const ControlColours& colours);

}  // namespace kestrova::gtk
