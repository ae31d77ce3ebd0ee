// Kestrova's Linux program: the dialog in GTK 3, over the same behaviour as the Windows one.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kestrova_version.h"

#include "window/dialog_layout.h"
#include "window/form1.h"
#include "window/gtk/app_icon.h"
#include "window/gtk/dialog_css.h"
#include "window/gtk/font_fit.h"
#include "window/gtk/main_window.h"
#include "window/gtk/message_boxes_gtk.h"
#include "window/gtk/wine_fonts.h"

namespace {

// The table's font, else the system's sans-serif at a size where no label's text is cut off.
void AddStyleSheet(int dpi) {
  const std::string family = std::string(kestrova::kFontName) + ", sans-serif";
  PangoContext* context = gdk_pango_context_get();
  const double points = kestrova::gtk::FitFontPoints(context, family, kestrova::kFontPoints, dpi);
  g_object_unref(context);

  GtkCssProvider* provider = gtk_css_provider_new();
  const std::string css = kestrova::gtk::DialogCss(family, points);
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                            GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

bool AsksForVersion(int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

// The answer to `kestrova --version`, given before any display is opened; 1 when it could not
// be written (a closed or full standard output).
int PrintVersion() {
  const bool written = std::printf("kestrova %s\n", KESTROVA_VERSION) > 0;
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForVersion(argc, argv)) return PrintVersion();
  g_set_prgname("kestrova");
  kestrova::gtk::AddWineTahoma();
  // The program reads no command line, GTK's options included.
  gtk_init(nullptr, nullptr);
  g_set_application_name(std::string(kestrova::kCaption).c_str());

  const int dpi = kestrova::gtk::ScreenDpi();
  AddStyleSheet(dpi);
  kestrova::gtk::SetDefaultWindowIcon();
  kestrova::gtk::MessageBoxesGtk boxes;
  kestrova::Form1 form(boxes);
  kestrova::gtk::MainWindow window(form, boxes, dpi);
  window.Show();
  gtk_main();
  return 0;
}
