// Modal message boxes titled with the window's caption.
#include "window/win/message_boxes.h"

#include "platform/text/wide_text_win.h"
#include "window/dialog_layout.h"

namespace kestrova::win {

int MessageBoxesWin::ShowMessage(std::string_view text, int style) {
  return MessageBoxW(owner_, Widen(text).c_str(), Widen(kCaption).c_str(),
                     static_cast<UINT>(style));
}

}  // namespace kestrova::win
