// Creating the dialog's child windows from the table.
#include "window/win/dialog_controls.h"

#include <commctrl.h>

#include <string>

#include "platform/text/wide_text_win.h"
#include "window/win/font_measure.h"

namespace kestrova::win {
namespace {

// Window class and style of each kind of control. Labels show '&' as it stands; the link is
// a label whose SS_NOTIFY lets it report clicks.
struct Kind {
  const wchar_t* window_class;
  DWORD style;
  DWORD extended_style;
};

Kind KindOf(const ControlEntry& entry) {
  switch (entry.kind) {
    case ControlKind::kTextBox:
      return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kButton:
      return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::kLabel:
    case ControlKind::kLink:
      break;
  }
  const DWORD wrapping = entry.auto_size ? SS_LEFTNOWORDWRAP : SS_LEFT;
  const DWORD notify = entry.kind == ControlKind::kLink ? SS_NOTIFY : 0;
  return {L"STATIC", wrapping | SS_NOPREFIX | notify, 0};
}

}  // namespace

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

DialogControls::~DialogControls() {
  for (HFONT font : fonts_) {
    if (font) DeleteObject(font);
  }
}

void DialogControls::CreateControls(HWND parent, HINSTANCE instance, int dpi) {
  const DialogFont font = FitFont(face_, dpi);
  font_height_ = PointsToPixels(font.points, dpi);
  room_ = font.room;
  for (size_t i = 0; i < kControls.size(); ++i) {
    controls_[i] = CreateControl(static_cast<ControlIndex>(i), parent, instance, dpi);
  }
}

HWND DialogControls::CreateControl(ControlIndex row, HWND parent, HINSTANCE instance, int dpi) {
  const ControlEntry& entry = kControls[row];
  const Kind kind = KindOf(entry);
  const std::wstring text = Widen(ShownText(entry));
  const HWND control = CreateWindowExW(
      kind.extended_style, kind.window_class, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
      TwipsToPixels(entry.left, dpi), TwipsToPixels(entry.top, dpi),
      // A wrapping label whose text runs on below its box is as tall as the room it takes.
      TwipsToPixels(entry.width, dpi), LabelHeightLimit(entry, dpi, room_), parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(row))), instance, nullptr);
  SendMessageW(control, WM_SETFONT,
               reinterpret_cast<WPARAM>(Font(entry.bold, entry.underline)), FALSE);
  if (entry.kind == ControlKind::kTextBox) {
    SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // 0: as long as the system allows
  }
  if (entry.auto_size) {
    const SIZE size = SizeToText(face_, font_height_, entry);
    SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!entry.tooltip.empty()) AddTooltip(parent, instance, control, ShownTooltip(entry));
  return control;
}

HFONT DialogControls::Font(bool bold, bool underline) {
  HFONT& font = fonts_[(bold ? 2 : 0) + (underline ? 1 : 0)];
  if (!font) font = face_.Font(font_height_, bold, underline);
  return font;
}

void DialogControls::AddTooltip(HWND parent, HINSTANCE instance, HWND control,
                                std::string_view text) {
  const HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                                       nullptr, instance, nullptr);
  std::wstring wide = Widen(text);
  TOOLINFOW tool = {};
  // The size that every common-controls version from 4.70 on accepts.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.hinst = instance;
  tool.lpszText = wide.data();
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::optional<ControlIndex> DialogControls::RowOfId(int id) {
  if (id < kFirstId || id >= kFirstId + static_cast<int>(kControlCount)) return std::nullopt;
  return static_cast<ControlIndex>(id - kFirstId);
}

}  // namespace kestrova::win
