// The GTK main window: the dialog table's controls, their events forwarded to Form1.
#pragma once

#include <gtk/gtk.h>

#include "window/form1.h"
#include "window/gtk/dialog_controls.h"
#include "window/gtk/message_boxes.h"

namespace kestrova::gtk {

class MainWindow {
 public:
  // `dpi` and `points` as CreateControls takes them.
  MainWindow(Form1& form, MessageBoxesGtk& boxes, int dpi, double points);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Runs Form1's Load, then shows the window with the focus in txtEmail. When the window is
  // closed, or destroyed from outside, Unload runs once and Run returns.
  void Show();
  // Runs GTK's main loop until the window is gone; gives the exit code.
  int Run();

 private:
  static void OnCommandClicked(GtkButton* button, MainWindow* self);
  static gboolean RunCommand(MainWindow* self);
  static gboolean OnActivateLink(GtkLinkButton* link, MainWindow* self);
  static gboolean RunLink(MainWindow* self);
  static gboolean OnLinkEntered(GtkWidget* link, GdkEvent* event, MainWindow* self);
  static gboolean OnDelete(GtkWidget* window, GdkEvent* event, MainWindow* self);
  static gboolean OnDestroyedOutside(GtkWidget* window, GdkEvent* event, MainWindow* self);

  Form1& form_;
  DialogControls dialog_;
};

}  // namespace kestrova::gtk
