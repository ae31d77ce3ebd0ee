// The dialog table as GTK widgets: a GtkLayout holding each control at its twips box.
#include "window/gtk/dialog_controls.h"

#include <algorithm>
#include <string>

#include "window/gtk/access_key.h"
#include "window/gtk/dialog_css.h"

namespace kestrova::gtk {
namespace {

// A label that either wraps within its box or, sized to its text, stays on one line.
GtkWidget* MakeLabel(const ControlEntry& control, int dpi, double points) {
  const std::string text(ShownText(control));
  GtkWidget* widget = gtk_label_new(text.c_str());
  GtkLabel* label = GTK_LABEL(widget);
  gtk_label_set_xalign(label, 0);
  gtk_label_set_yalign(label, 0);
  if (!control.auto_size) {
    gtk_label_set_line_wrap(label, TRUE);
    gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD);
    // The box's width in characters, counted at a character per em: a character is narrower,
    // so the label asks for no more than its box. Told nothing, it would ask for a width of its
    // own, and lay its text out a word to a line to find its narrowest; at this width it lays
    // out a few lines instead, which makes the window quicker to show.
    const int width = TwipsToPixels(control.width, dpi);
    const int chars = std::max(1, width / std::max(1, PointsToPixels(points, dpi)));
    gtk_label_set_width_chars(label, chars);
    gtk_label_set_max_width_chars(label, chars);
    gtk_widget_set_size_request(widget, width, TwipsToPixels(control.height, dpi));
  }
  return widget;
}

// The link: a flat link button, which screen readers can press but which takes no focus.
GtkWidget* MakeLink(const ControlEntry& control) {
  const std::string text(ShownText(control));
  GtkWidget* widget = gtk_link_button_new_with_label(text.c_str(), text.c_str());
  gtk_widget_set_can_focus(widget, FALSE);
  gtk_widget_set_focus_on_click(widget, FALSE);
  gtk_button_set_relief(GTK_BUTTON(widget), GTK_RELIEF_NONE);
  // GTK 3 presents a link button as a push button; screen readers should say "link".
  atk_object_set_role(gtk_widget_get_accessible(widget), ATK_ROLE_LINK);
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget));
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  return widget;
}

GtkWidget* MakeTextBox(const ControlEntry& control, int dpi) {
  GtkWidget* widget = gtk_entry_new();
  const std::string text(ShownText(control));
  gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
  gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);
  gtk_widget_set_size_request(widget, TwipsToPixels(control.width, dpi),
                              TwipsToPixels(control.height, dpi));
  return widget;
}

GtkWidget* MakeButton(const ControlEntry& control, int dpi) {
  GtkWidget* widget = gtk_button_new_with_mnemonic(MnemonicText(ShownText(control)).c_str());
  gtk_widget_set_size_request(widget, TwipsToPixels(control.width, dpi),
                              TwipsToPixels(control.height, dpi));
  return widget;
}

GtkWidget* MakeControl(const ControlEntry& control, int dpi, double points) {
  switch (control.kind) {
    case ControlKind::kTextBox:
      return MakeTextBox(control, dpi);
    case ControlKind::kButton:
      return MakeButton(control, dpi);
    case ControlKind::kLink:
      return MakeLink(control);
    case ControlKind::kLabel:
      break;
  }
  return MakeLabel(control, dpi, points);
}

// Tab visits the controls that take the focus in the table's tab order, and nothing else.
void SetFocusChain(GtkContainer* layout, const DialogControls& dialog) {
  GList* chain = nullptr;
  for (int tab = 0; tab < static_cast<int>(kControls.size()); ++tab) {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
      if (kControls[i].tab_index == tab && gtk_widget_get_can_focus(dialog.controls[i])) {
        chain = g_list_append(chain, dialog.controls[i]);
      }
    }
  }
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_container_set_focus_chain(layout, chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
  g_list_free(chain);
}

// Gives `widget` and every widget inside it the sheet `look`.
void AddLook(GtkWidget* widget, gpointer look) {
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(look), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), AddLook, look);
}

// Leaves only moving and closing to the window manager: no minimise, maximise or resize.
void OnRealize(GtkWidget* window, gpointer) {
  GdkWindow* gdk_window = gtk_widget_get_window(window);
  gdk_window_set_functions(gdk_window,
                           static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
  gdk_window_set_decorations(
      gdk_window, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE |
                                               GDK_DECOR_MENU));
}

}  // namespace

int ScreenDpi() {
  const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
  return resolution > 0 ? static_cast<int>(resolution + 0.5) : 96;
}

DialogControls CreateControls(int dpi, double points) {
  DialogControls dialog;
  dialog.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(dialog.window);
  gtk_widget_set_name(dialog.window, std::string(kWindowName).c_str());
  gtk_window_set_title(window, std::string(kCaption).c_str());
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  g_signal_connect_after(dialog.window, "realize", G_CALLBACK(OnRealize), nullptr);

  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_widget_set_size_request(layout, TwipsToPixels(kClientWidthTwips, dpi),
                              TwipsToPixels(kClientHeightTwips, dpi));
  gtk_container_add(GTK_CONTAINER(window), layout);

  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& control = kControls[i];
    GtkWidget* widget = MakeControl(control, dpi, points);
    gtk_widget_set_name(widget, std::string(control.name).c_str());
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    if (control.bold) gtk_style_context_add_class(style, "bold");
    if (control.underline) gtk_style_context_add_class(style, "underline");
    if (!control.tooltip.empty()) {
      gtk_widget_set_tooltip_text(widget, std::string(ShownTooltip(control)).c_str());
    }
    gtk_layout_put(GTK_LAYOUT(layout), widget, TwipsToPixels(control.left, dpi),
                   TwipsToPixels(control.top, dpi));
    dialog.controls[i] = widget;
  }
  SetFocusChain(GTK_CONTAINER(layout), dialog);
  GtkCssProvider* look = gtk_css_provider_new();
  gtk_css_provider_load_from_resource(look, kControlsStyleSheet);
  AddLook(layout, look);
  g_object_unref(look);
  gtk_widget_show_all(layout);
  return dialog;
}

}  // namespace kestrova::gtk
