// Paints the dialog table as GTK widgets at absolute positions.
#pragma once

#include <gtk/gtk.h>

#include <array>

#include "window/dialog_layout.h"

namespace kestrova::gtk {

// The painted window and one widget per row of kControls, in the table's order.
struct PaintedDialog {
  GtkWidget* window = nullptr;
  std::array<GtkWidget*, kControls.size()> controls{};

  // The widget of a row of the table.
  GtkWidget* Control(ControlIndex row) const { return controls[row]; }
};

// The screen's resolution in dots per inch: the one fonts are drawn at, 96 when the screen
// does not say.
int ScreenDpi();

// Builds the fixed-size dialog, not yet shown, with its client area and every control
// scaled from twips at `dpi`.
PaintedDialog PaintDialog(int dpi);

}  // namespace kestrova::gtk
