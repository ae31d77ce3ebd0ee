// The main window's computed style sheet, written from the dialog table.
#include "window/gtk/dialog_css.h"

#include <charconv>
#include <cstdio>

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

}  // namespace

std::string DialogCss(std::string_view font_family, double font_points,
                      const ControlColours& colours) {
  // The text box is styled from the moment it is made, before it joins the window: a new
  // entry lays out its password character at once, and in the theme's font that would open a
  // family nothing else draws with. The character is '*', which Tahoma has (it lacks the
  // entry's first choice, whose missing glyph would open a font just to measure a hex box).
  // The program has no other text box, and message boxes have none.
  std::string css = "#" + std::string(kWindowName) + " *, entry { font-family: ";
  css += font_family;
  css += "; font-size: " + Number(font_points) + "pt; }\n";
  css += "entry { -GtkEntry-invisible-char: 42; }\n";
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (!kControls[i].colour) continue;
    // "label" reaches the text of a control that wraps its label in another widget.
    const std::string id = "#" + std::string(kControls[i].name);
    css += id + ", " + id + " label { color: " + Colour(colours[i]) + "; }\n";
  }
  return css;
}

}  // namespace kestrova::gtk
