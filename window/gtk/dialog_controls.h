// Creates the dialog table's controls as GTK widgets at their absolute positions.
#pragma once

#include <gtk/gtk.h>

#include <array>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// The window and one widget per row of kControls, in the table's order.
struct DialogControls {
  GtkWidget* window = nullptr;
  std::array<GtkWidget*, kControls.size()> controls{};

  // The widget of a row of the table.
  GtkWidget* Control(ControlIndex row) const { return controls[row]; }
};

// The screen's resolution in dots per inch: the one fonts are drawn at, 96 when the screen
// does not say.
int ScreenDpi();

// Creates the fixed-size window, not yet shown, with every control scaled from twips at `dpi`
// and carrying the fixed look of dialog.css; `points` is the dialog font's fitted size.
DialogControls CreateControls(int dpi, double points);

}  // namespace kestrova::gtk
