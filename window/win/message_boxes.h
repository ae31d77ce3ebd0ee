// The message boxes of the Win32 front end: MessageBoxW owned by the main window.
#pragma once

#include <windows.h>

#include "platform/message_box.h"

namespace kestrova::win {

class MessageBoxesWin : public MessageBoxes {
 public:
  // The window that owns, and is disabled by, each box; none until the main window exists.
  void SetOwner(HWND owner) { owner_ = owner; }
  int ShowMessage(std::string_view text, int style) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace kestrova::win
