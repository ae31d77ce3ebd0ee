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

  GtkWidget* Widget(std::string_view name) const;
};

// The screen's resolution in dots per inch: the one fonts are drawn at, 96 when the screen
// does not say.
int ScreenDpi();

// Builds the fixed-size dialog, not yet shown, with its client area and every control
// scaled from twips at `dpi`. `link_name` names the label painted as a clickable link.
PaintedDialog PaintDialog(int dpi, std::string_view link_name);

}  // namespace kestrova::gtk
