// The main window's look on this desktop: the table's font, fitted and kept bold at the
// screen's resolution and scale, and its colours made readable on the theme.
#pragma once

#include <optional>

#include "window/readable_colour.h"

namespace kestrova::gtk {

// The theme's window background, its link colour and its error colour. A theme that gives
// links no colour of their own offers none.
struct ThemeColours {
  Rgb background;
  std::optional<Rgb> link;
  std::optional<Rgb> error;
};

// Reads them from a window that is never shown. The first window made loads the theme, the
// largest part of a GTK program's start; it needs no fonts.
ThemeColours ReadThemeColours();

// Adds the main window's style sheet to the default screen, with the table's font fitted and
// its colours made readable on `theme`. Runs after GTK starts, once Wine's Tahoma has been
// added, and before the window is drawn; `dpi` is the resolution the window is laid out at.
// Gives the font's fitted size in points.
double ApplyDialogStyle(int dpi, const ThemeColours& theme);

}  // namespace kestrova::gtk
