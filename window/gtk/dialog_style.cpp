// Reads the theme and the screen, and writes the main window's style sheet from them.
#include "window/gtk/dialog_style.h"

#include <gtk/gtk.h>
#include <pango/pangofc-fontmap.h>

#include <string>

#include "window/dialog_layout.h"
#include "window/gtk/dialog_css.h"
#include "window/gtk/font_measure.h"
#include "window/gtk/wine_fonts.h"
#include "window/readable_colour.h"

namespace kestrova::gtk {
namespace {

Rgb ToRgb(const GdkRGBA& rgba) {
  const auto channel = [](double value) { return static_cast<std::uint8_t>(value * 255 + 0.5); };
  return {channel(rgba.red), channel(rgba.green), channel(rgba.blue)};
}

bool Same(const GdkRGBA& a, const GdkRGBA& b) { return gdk_rgba_equal(&a, &b); }

// The table's colours where they read on the theme's background; the link takes the theme's
// link colour and the other coloured labels its error colour where they do not.
ControlColours ThemedColours(const ThemeColours& theme) {
  ControlColours colours{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& control = kControls[i];
    if (!control.colour) continue;
    const auto& offered = control.kind == ControlKind::kLink ? theme.link : theme.error;
    colours[i] = ReadableColour(*control.colour, offered, theme.background);
  }
  return colours;
}

}  // namespace

ThemeColours ReadThemeColours() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkStyleContext* style = gtk_widget_get_style_context(window);
  GdkRGBA* background = nullptr;
  gtk_style_context_get(style, GTK_STATE_FLAG_NORMAL, GTK_STYLE_PROPERTY_BACKGROUND_COLOR,
                        &background, nullptr);
  ThemeColours theme{ToRgb(*background), std::nullopt, std::nullopt};
  gdk_rgba_free(background);

  GdkRGBA text;
  GdkRGBA link;
  gtk_style_context_get_color(style, GTK_STATE_FLAG_NORMAL, &text);
  gtk_style_context_save(style);
  gtk_style_context_set_state(style, GTK_STATE_FLAG_LINK);
  gtk_style_context_get_color(style, GTK_STATE_FLAG_LINK, &link);
  gtk_style_context_restore(style);
  if (!Same(text, link)) theme.link = ToRgb(link);

  GdkRGBA error;
  if (gtk_style_context_lookup_color(style, "error_color", &error)) theme.error = ToRgb(error);
  gtk_widget_destroy(window);
  return theme;
}

int WindowScale() {
  GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
  return monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1;
}

FittedFont FitDialogFontAside(const ScreenFonts& screen, int dpi, int scale) {
  AddWineTahoma();
  // The table's font, else the system's sans-serif at a size where no label's text is cut off,
  // measured with the controls' settings: the fonts the fitting opens are the ones the
  // controls draw with, and are opened once.
  PangoFontMap* fonts = pango_cairo_font_map_new();
  PangoContext* context = screen.CreateContext(fonts);
  const double points = FitFont(context, DialogFontFamilies(), dpi).points;
  g_object_unref(context);
  // A screen that draws every pixel `scale` times over asks the font for that many more.
  if (KeepWineTahomaBold(PointsToPixels(points, dpi * scale))) {
    // The fitting has already opened the font as it was; open it afresh.
    pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
  }
  return {fonts, points};
}

void ApplyDialogStyle(FittedFont font, const ThemeColours& theme) {
  pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(font.fonts));
  g_object_unref(font.fonts);
  GtkCssProvider* provider = gtk_css_provider_new();
  const std::string css = DialogCss(DialogFontFamilies(), font.points, ThemedColours(theme));
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace kestrova::gtk
