// Choosing text colours by their contrast with the background.
#include "window/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb rgb) {
  return 0.2126 * Linear(rgb.red) + 0.7152 * Linear(rgb.green) + 0.0722 * Linear(rgb.blue);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step, int steps) {
  return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

}  // namespace

double ContrastRatio(Rgb first, Rgb second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableColour(Rgb own, std::optional<Rgb> theme, Rgb background) {
  const auto readable = [&](Rgb text) {
    return ContrastRatio(text, background) >= kReadableContrast;
  };
  if (readable(own)) return own;
  if (theme && readable(*theme)) return *theme;
  const Rgb start = theme.value_or(own);
  // Black or white is always readable on one side: every background reaches 4.5:1 against
  // at least one of them, and no text is asked for more.
  constexpr Rgb kWhite{255, 255, 255};
  const Rgb end =
      ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
  constexpr int kSteps = 255;
  for (int step = 1; step < kSteps; ++step) {
    const Rgb mixed{Mix(start.red, end.red, step, kSteps),
                    Mix(start.green, end.green, step, kSteps),
                    Mix(start.blue, end.blue, step, kSteps)};
    if (readable(mixed)) return mixed;
  }
  return end;
}

}  // namespace kestrova
