// X errors let pass: a GDK error trap that lasts as long as the program.
#include "window/gtk/x_errors.h"

#include <gdk/gdkx.h>

namespace kestrova::gtk {

void LetXErrorsPass() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) return;
  // GDK handles an error that arrives during one of its own short traps (it sets them around
  // many requests) with its handler alone, so a handler of our own would miss those: a trap
  // that is never popped is the one way to cover every request.
  gdk_x11_display_error_trap_push(display);
}

}  // namespace kestrova::gtk
