// The dialog's font, Tahoma, taken from Wine's font folder when fonts-wine has installed it.
#pragma once

namespace kestrova::gtk {

// Makes Wine's Tahoma (regular and bold) available to this process only, without touching the
// system's font configuration. Must run before GTK starts. False when the regular face is not
// there; the dialog then falls back to the system's sans-serif font.
bool AddWineTahoma();

// Wine's Tahoma Bold is bold only in its bitmaps, drawn for a few small sizes (9 to 16 pixels);
// its outlines are as thin as the regular face's, so at any other size bold text comes out
// regular. When bold text is to be drawn `pixels` high on the screen (device pixels, the
// window scale included) and the bold face has no bitmap of that size, this has the bold
// face's outlines thickened for this process. True when it did. Must run before that font is
// first used; the bitmaps, already bold, are never thickened.
bool KeepWineTahomaBold(int pixels);

}  // namespace kestrova::gtk
