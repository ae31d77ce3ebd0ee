// The dialog table painted as Win32 child windows: labels, the text box, the button, the
// fonts they use and the link's tooltip.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "window/dialog_layout.h"

namespace kestrova {

class DialogControls {
 public:
  DialogControls() = default;
  ~DialogControls();
  DialogControls(const DialogControls&) = delete;
  DialogControls& operator=(const DialogControls&) = delete;

  // Creates every control of the table inside `parent`, in tab order, scaled to the screen's
  // dots per inch, in the table's font at the largest size up to its own at which no label's
  // text is cut off (and, off 96 dots per inch, the labels break their lines as at 96).
  void Create(HWND parent, HINSTANCE instance, SIZE dpi);

  // The child window of the control named `name`.
  HWND Handle(std::string_view name) const;
  // The table entry of a child window, or null for a window that is not one of ours.
  const ControlEntry* EntryOf(HWND control) const;
  // The command id of a control; none is IDOK or IDCANCEL, which the dialog keys send.
  static int IdOf(const ControlEntry& entry) { return kFirstId + entry.tab_index; }
  const ControlEntry* EntryOfId(int id) const;

 private:
  static constexpr int kFirstId = 100;

  // `width` in pixels: the box's, or the narrower one a wrapping label breaks its lines at.
  HWND CreateControl(const ControlEntry& entry, HWND parent, HINSTANCE instance, SIZE dpi,
                     int width);
  HFONT Font(bool bold, bool underline);
  void AddTooltip(HWND parent, HINSTANCE instance, HWND control, std::string_view text);

  std::array<HWND, kControls.size()> handles_{};
  std::array<HFONT, 4> fonts_{};  // by bold * 2 + underline
  int font_height_ = 0;           // pixels
};

}  // namespace kestrova
