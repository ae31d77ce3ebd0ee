// The dialog's font, and its height chosen by measuring the labels with GDI.
#pragma once

#include <windows.h>

#include <array>

#include "window/dialog_layout.h"

namespace kestrova::win {

// The table's font face at `pixel_height` (the characters' em height), bold and underlined as
// asked. A bold that would draw no heavier than the regular at this size is made by GDI from
// the regular face instead. The caller deletes it.
HFONT CreateDialogFont(int pixel_height, bool bold, bool underline);

// Pixel widths by table row at which the wrapping labels wrap their text.
using WrapWidths = std::array<int, kControls.size()>;

struct DialogFontFit {
  int height;               // pixels
  WrapWidths wrap_widths;   // a wrapping label's width; the rest are the boxes' widths
};

// The dialog font's height in pixels at `dpi`, chosen by FitDialogPoints with every label
// measured as the static control draws it; GDI's fonts come in whole pixels, so each size is
// measured at its nearest pixel height. Wine's Tahoma, wider than Windows' own, needs a
// smaller one. At other than 96 dots per inch the largest size at which the wrapping labels
// can also break their lines at the words they do at 96 (each wrapped at a width no wider
// than its box) is preferred.
DialogFontFit FitDialogFont(int dpi);

}  // namespace kestrova::win
