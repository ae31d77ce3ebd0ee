// The main window's events: the Delete Winks button, the link, and the close.
#include "window/gtk/main_window.h"

namespace kestrova::gtk {
namespace {

// Whether `control` takes input now: a box up holds the window's input (a click on any of its
// controls goes nowhere) until it is answered.
bool TakesInput(GtkWidget* control) {
  GtkWidget* holder = gtk_grab_get_current();
  return holder == nullptr || control == holder || gtk_widget_is_ancestor(control, holder);
}

}  // namespace

MainWindow::MainWindow(Form1& form, MessageBoxesGtk& boxes, int dpi, double points)
    : form_(form), dialog_(CreateControls(dpi, points)) {
  boxes.SetOwner(GTK_WINDOW(dialog_.window));
  g_signal_connect(dialog_.Control(kButton), "clicked", G_CALLBACK(OnCommandClicked), this);
  GtkWidget* link = dialog_.Control(kLink);
  g_signal_connect(link, "activate-link", G_CALLBACK(OnActivateLink), this);
  g_signal_connect(link, "enter-notify-event", G_CALLBACK(OnLinkEntered), this);
  g_signal_connect(dialog_.window, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(dialog_.window, "destroy-event", G_CALLBACK(OnDestroyedOutside), this);
  g_signal_connect(dialog_.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
}

void MainWindow::Show() {
  form_.Form_Load();
  gtk_widget_grab_focus(dialog_.Control(kTextBox));
  gtk_widget_show(dialog_.window);
}

int MainWindow::Run() {
  gtk_main();
  return 0;
}

void MainWindow::OnCommandClicked(GtkButton* button, MainWindow* self) {
  // A screen reader's press reaches the button with a box up; it does what a click does then.
  if (!TakesInput(GTK_WIDGET(button))) return;
  // The command shows modal boxes. Run inside the click signal, they would keep an
  // accessibility client's press action waiting until the box closes, so run it just after.
  g_idle_add(G_SOURCE_FUNC(RunCommand), self);
}

gboolean MainWindow::RunCommand(MainWindow* self) {
  // A press that a close request overtook finds the window gone: after gtk_main ends, GTK
  // runs the loop again while a clipboard manager takes the program's clipboard.
  if (self->form_.Unloaded()) return G_SOURCE_REMOVE;
  const char* txtEmail = gtk_entry_get_text(GTK_ENTRY(self->dialog_.Control(kTextBox)));
  self->form_.Command1_Click(txtEmail);
  return G_SOURCE_REMOVE;
}

gboolean MainWindow::OnActivateLink(GtkLinkButton* link, MainWindow* self) {
  gtk_link_button_set_visited(link, FALSE);
  // A screen reader's press reaches the link with a box up; it does what a click does then.
  if (TakesInput(GTK_WIDGET(link))) g_idle_add(G_SOURCE_FUNC(RunLink), self);
  return TRUE;  // the web site is opened by Form1, not by GTK
}

gboolean MainWindow::RunLink(MainWindow* self) {
  if (!self->form_.Unloaded()) self->form_.Label10_Click();
  return G_SOURCE_REMOVE;
}

gboolean MainWindow::OnLinkEntered(GtkWidget* link, GdkEvent*, MainWindow*) {
  // GtkLinkButton has just put up a hand pointer; the link keeps the ordinary arrow.
  gdk_window_set_cursor(gtk_button_get_event_window(GTK_BUTTON(link)), nullptr);
  return FALSE;
}

gboolean MainWindow::OnDelete(GtkWidget*, GdkEvent*, MainWindow* self) {
  self->form_.Form_Unload();
  return FALSE;  // the close always goes ahead
}

gboolean MainWindow::OnDestroyedOutside(GtkWidget*, GdkEvent*, MainWindow* self) {
  // A window manager or a tool may destroy the window without asking it to close first: that
  // is a close too, and its boxes have gone as a No (MessageBoxesGtk). The widgets are left as
  // they are until the program ends: GTK's teardown of widgets whose X window is gone asks the
  // frame clock, gone with it, to stop their pending style updates, with criticals.
  self->form_.Form_Unload();
  gtk_main_quit();
  return TRUE;
}

}  // namespace kestrova::gtk
