// Kestrova's Linux program: the dialog in GTK 3, over the same behaviour as the Windows one.
#include <gtk/gtk.h>

#include <string>

#include "window/dialog_layout.h"
#include "window/form1.h"
#include "window/gtk/app_icon.h"
#include "window/gtk/dialog_style.h"
#include "window/gtk/main_window.h"
#include "window/gtk/message_boxes_gtk.h"
#include "window/gtk/wine_fonts.h"

int main() {
  g_set_prgname("kestrova");
  kestrova::gtk::AddWineTahoma();
  // The program reads no command line, GTK's options included.
  gtk_init(nullptr, nullptr);
  g_set_application_name(std::string(kestrova::kCaption).c_str());

  const int dpi = kestrova::gtk::ScreenDpi();
  kestrova::gtk::ApplyDialogStyle(dpi);
  kestrova::gtk::SetDefaultWindowIcon();
  kestrova::gtk::MessageBoxesGtk boxes;
  kestrova::Form1 form(boxes);
  kestrova::gtk::MainWindow window(form, boxes, dpi);
  window.Show();
  gtk_main();
  return 0;
}
