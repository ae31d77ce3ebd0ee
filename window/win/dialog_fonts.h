// Creating the dialog's fonts: the table's face at a pixel height, bold and underlined as a
// control asks.
#pragma once

#include <windows.h>

namespace kestrova::win {

// The table's face as this system has it, looked at once.
class DialogFace {
 public:
  // Asks GDI which face it gives for the table's font name.
  DialogFace();

  // The face at `pixel_height` (the characters' em height), bold and underlined as asked. Where
  // the system's face is Wine's own Tahoma, whose bold is bold only in its bitmaps, a bold above
  // their sizes is another face's. The caller deletes it.
  HFONT Font(int pixel_height, bool bold, bool underline) const;

 private:
  bool wine_tahoma_ = false;
};

}  // namespace kestrova::win
