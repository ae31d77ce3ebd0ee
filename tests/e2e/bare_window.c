/* The start-up benchmark's baseline: the least a GTK 3 program does to show a window, one
   window of the dialog's size holding one label. */
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Kestrova");
  gtk_window_set_default_size(GTK_WINDOW(window), 312, 206);
  gtk_container_add(GTK_CONTAINER(window), gtk_label_new("Winks deleted!"));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
