// Creates the dialog table's controls as Win32 child windows: labels, the link, the text box,
// the button, the fonts they use and the link's tooltip.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string_view>

#include "window/dialog_layout.h"
#include "window/win/dialog_fonts.h"

namespace kestrova::win {

// The screen's resolution in dots per inch, the one fonts are drawn at.
int ScreenDpi();

// One child window per row of kControls, and the fonts they are drawn in.
class DialogControls {
 public:
  DialogControls() = default;
  ~DialogControls();
  DialogControls(const DialogControls&) = delete;
  DialogControls& operator=(const DialogControls&) = delete;

  // Creates every control of the table inside `parent`, in tab order, scaled to `dpi`, in the
  // table's font at the largest size up to its own at which no label's or button's text is
  // cut off (FitFont), the wrapping labels taller where it needs the room below them.
  void CreateControls(HWND parent, HINSTANCE instance, int dpi);

  // The child window of a row of the table.
  HWND Control(ControlIndex row) const { return controls_[row]; }
  // The command id of a row; none is IDOK or IDCANCEL, which the dialog keys send.
  static int IdOf(ControlIndex row) { return kFirstId + static_cast<int>(row); }
  // The row whose command id is `id`, if any.
  static std::optional<ControlIndex> RowOfId(int id);

 private:
  static constexpr int kFirstId = 100;

  HWND CreateControl(ControlIndex row, HWND parent, HINSTANCE instance, int dpi);
  HFONT Font(bool bold, bool underline);
  void AddTooltip(HWND parent, HINSTANCE instance, HWND control, std::string_view text);

  DialogFace face_;
  std::array<HWND, kControls.size()> controls_{};
  std::array<HFONT, 4> fonts_{};  // by bold * 2 + underline
  int font_height_ = 0;           // pixels
  LabelRoom room_ = LabelRoom::kBox;
};

}  // namespace kestrova::win
