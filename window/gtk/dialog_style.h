// The main window's look on this desktop: the table's font, fitted and kept bold at the
// screen's resolution and scale, and its colours made readable on the theme.
#pragma once

namespace kestrova::gtk {

// Adds the main window's style sheet to the default screen. Runs after GTK starts and before
// the window is drawn; `dpi` is the resolution the window is laid out at.
void ApplyDialogStyle(int dpi);

}  // namespace kestrova::gtk
