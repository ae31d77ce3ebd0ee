// The main window's look on this desktop: the table's font, fitted and kept bold at the
// screen's resolution and scale, and its colours made readable on the theme.
#pragma once

#include <pango/pango.h>

#include <optional>

#include "window/gtk/font_measure.h"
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

// The dialog's font: its size, and the Pango font map it was fitted in (owned), holding the
// fonts the controls draw with.
struct FittedFont {
  PangoFontMap* fonts;
  double points;
};

// Adds Wine's Tahoma, makes a font map and fits the table's font in it as `screen` draws it, at
// `dpi` and GDK's `scale`, keeping Tahoma bold there. Runs on a thread of its own while GTK
// starts and reads the theme (fontconfig's set-up alone is about a sixth of the start); the
// font map is used nowhere else until ApplyDialogStyle takes it.
FittedFont FitDialogFontAside(const ScreenFonts& screen, int dpi, int scale);

// How many times over the screen draws each pixel (GDK_SCALE, or the desktop's setting).
int WindowScale();

// Makes `font`'s map (which it takes) the one GTK's thread draws from, and adds the main
// window's style sheet to the default screen, with that font and the colours made readable on
// `theme`. Runs before the window is made.
void ApplyDialogStyle(FittedFont font, const ThemeColours& theme);

}  // namespace kestrova::gtk
