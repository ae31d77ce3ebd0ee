// The window icon from the program's own resources.
#include "window/gtk/app_icon.h"

#include <gtk/gtk.h>

namespace kestrova::gtk {

void SetDefaultWindowIcon() {
  static constexpr const char* kIcons[] = {
      "/org/kestrova/icons/kestrova-16.png",
      "/org/kestrova/icons/kestrova-32.png",
      "/org/kestrova/icons/kestrova-48.png",
  };
  GList* list = nullptr;
  for (const char* path : kIcons) {
    // The resources are compiled in; a failure here is a broken build.
    GdkPixbuf* icon = gdk_pixbuf_new_from_resource(path, nullptr);
    g_assert(icon != nullptr);
    list = g_list_append(list, icon);
  }
  gtk_window_set_default_icon_list(list);
  g_list_free_full(list, g_object_unref);
}

}  // namespace kestrova::gtk
