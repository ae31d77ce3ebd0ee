// Paths shown on Linux: GLib's display name, which every toolkit text and the accessibility
// bus can take (libdbus aborts the program on a string that is not UTF-8).
#include "platform/text/display_path.h"

#include <glib.h>

namespace kestrova {

std::string DisplayPath(std::string_view host_path) {
  // GLib reads a NUL-terminated name; a path holds no NUL.
  const std::string terminated(host_path);
  gchar* shown = g_filename_display_name(terminated.c_str());
  std::string text(shown);
  g_free(shown);
  return text;
}

}  // namespace kestrova
