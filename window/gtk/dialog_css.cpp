// The main window's style sheet, written from the dialog table.
#include "window/gtk/dialog_css.h"

#include <charconv>
#include <cstdio>

#include "window/dialog_layout.h"

namespace kestrova::gtk {
namespace {

// Written without the C library's locale: GTK switches to the user's locale, and a decimal
// comma would make the style sheet's sizes invalid.
std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Colour(Rgb rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

// The theme's entries and buttons are much taller than a twips box; take away their minimum
// heights and most of their padding, and keep their borders.
constexpr std::string_view kFittedWidgets = R"css(
#Form1 entry { min-height: 0; padding: 0 3px; border-width: 1px; }
#Form1 button { min-height: 0; min-width: 0; padding: 0 4px; border-width: 1px; }
#Form1 button.link { padding: 0; border-width: 0; background: none; box-shadow: none;
                     outline-width: 0; }
#Form1 label { padding: 0; margin: 0; }
)css";

}  // namespace

ControlColours TableColours() {
  ControlColours colours{};
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    colours[i] = kControls[i].colour.value_or(kBlack);
  }
  return colours;
}

std::string DialogCss(std::string_view font_family, double font_points,
                      const ControlColours& colours) {
  std::string css = "#Form1, #Form1 * { font-family: ";
  css += font_family;
  css += "; font-size: " + Number(font_points) + "pt; }\n";
  css += kFittedWidgets;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& control = kControls[i];
    if (!control.bold && !control.underline && !control.colour) continue;
    // "label" reaches the text of a control that wraps its label in another widget.
    const std::string id = "#" + std::string(control.name);
    css += id + ", " + id + " label, " + id + ":link label, " + id + ":visited label {";
    if (control.bold) css += " font-weight: bold;";
    if (control.underline) css += " text-decoration-line: underline;";
    if (control.colour) css += " color: " + Colour(colours[i]) + ";";
    css += " }\n";
  }
  return css;
}

}  // namespace kestrova::gtk
