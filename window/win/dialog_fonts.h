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

  // The face at `pixel_height` (the characters' em height), bold and underlined as asked, for
  // the caller to delete. Wine's own Tahoma is bold only in its bitmaps: at other sizes (the
  // smallest a long translation may need, and all the larger ones) its bold is another face's.
  HFONT Font(int pixel_height, bool bold, bool underline) const;

 private:
  bool wine_tahoma_ = false;
};

}  // namespace kestrova::win
