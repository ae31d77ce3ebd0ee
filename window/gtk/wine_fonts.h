// The dialog's font, Tahoma, taken from Wine's font folder when fonts-wine has installed it.
#pragma once

namespace kestrova::gtk {

// Makes Wine's Tahoma (regular and bold) available to this process alone; must be done before
// Pango first asks fontconfig for a font. False when the regular face is not there, and the
// dialog falls back to sans-serif.
bool AddWineTahoma();

// Has Wine's Tahoma Bold thickened for this process when it is drawn `pixels` high on the
// screen (device pixels), a size it has no bold bitmap for; true when it did so.
bool KeepWineTahomaBold(int pixels);

}  // namespace kestrova::gtk
