// What an X error does to the program: it no longer ends it.
#pragma once

namespace kestrova::gtk {

// From now on X errors are let pass rather than ending the program, as GDK does by itself.
// Another client (a window manager, xdotool) may destroy one of the windows while requests
// naming it are on their way, before its DestroyNotify arrives: those requests fail with
// BadWindow or BadDrawable through no fault of the program's, and the window's destroy is
// handled as a close. Does nothing off X11.
void LetXErrorsPass();

}  // namespace kestrova::gtk
