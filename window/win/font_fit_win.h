// The dialog's font, and its height chosen by measuring the labels with GDI.
#pragma once

#include <windows.h>

namespace kestrova {

// The table's font face at `pixel_height` (the characters' em height), bold and underlined as
// asked. The caller deletes it.
HFONT CreateDialogFont(int pixel_height, bool bold, bool underline);

// The dialog font's height in pixels at `dpi`: the table's point size when every label shows
// all of its text in it, otherwise the largest height below, a pixel at a time down to
// 8 pixels, at which they all do. Wine's Tahoma, wider than Windows' own, needs a smaller one.
int FitDialogFontHeight(SIZE dpi);

}  // namespace kestrova
