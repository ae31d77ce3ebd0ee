// Reading the system's colour scheme and choosing the labels' colours on it.
#include "window/win/dialog_colours.h"

#include <windows.h>

#include <optional>

#include "window/readable_colour.h"

namespace kestrova::win {
namespace {

Rgb SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

Scheme CurrentScheme() {
  HIGHCONTRASTW high_contrast = {};
  high_contrast.cbSize = sizeof high_contrast;
  const bool on = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof high_contrast,
                                        &high_contrast, 0) &&
                  (high_contrast.dwFlags & HCF_HIGHCONTRASTON);
  return {SystemColour(COLOR_BTNFACE), SystemColour(COLOR_BTNTEXT), SystemColour(COLOR_HOTLIGHT),
          on};
}

LabelColours ColoursOn(const Scheme& scheme) {
  LabelColours colours;
  colours.fill(scheme.text);
  for (size_t row = 0; row < kControls.size(); ++row) {
    const ControlEntry& control = kControls[row];
    if (!control.colour) continue;
    const bool link = control.kind == ControlKind::kLink;
    if (scheme.high_contrast) {
      colours[row] = link ? scheme.hot_light : scheme.text;
    } else if (link) {
      colours[row] = ReadableColour(*control.colour, scheme.hot_light, scheme.face);
    } else {
      // A scheme has no colour for warnings: the red itself is taken just dark (or light)
      // enough, and stays a red.
      colours[row] = ReadableColour(*control.colour, std::nullopt, scheme.face);
    }
  }
  return colours;
}

}  // namespace kestrova::win
