// Measuring the dialog's labels with Pango, for the font size chosen in window/font_fit.h.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <string>

#include "window/dialog_layout.h"
#include "window/font_fit.h"

namespace kestrova::gtk {

// The dialog's font families as the window asks for them: the table's font, else the system's
// sans-serif.
std::string DialogFontFamilies();

// What the controls' Pango contexts take from the screen: its resolution, its font options and
// the user's language. Read where GTK runs; used on any thread.
class ScreenFonts {
 public:
  ScreenFonts();  // reads the default screen
  ~ScreenFonts();
  ScreenFonts(const ScreenFonts& other);
  ScreenFonts& operator=(const ScreenFonts&) = delete;

  // A new context of `fonts` with the controls' settings: what is measured in it is measured
  // in the fonts the controls draw with.
  PangoContext* CreateContext(PangoFontMap* fonts) const;

 private:
  double resolution_;
  cairo_font_options_t* options_;
  PangoLanguage* language_;
};

// True when the text of a label or of the button, drawn in `context` with `family` at
// `points`, fits its box (and with kBoxAndBelow the room below it) at `dpi` by TextFits: a
// wrapping label wrapped at its box's width, any other text on one line.
bool ControlTextFits(PangoContext* context, const ControlEntry& control,
                     const std::string& family, double points, int dpi,
                     LabelRoom room = LabelRoom::kBox);

// The dialog's font in `family`: the table's size when every text fits at it, else what
// FitDialogFont finds. A font wider than Tahoma, or a language longer than English, needs this
// to keep its text unclipped. A GtkLabel grows by itself to show the lines it wraps onto.
DialogFont FitFont(PangoContext* context, const std::string& family, int dpi);

}  // namespace kestrova::gtk
