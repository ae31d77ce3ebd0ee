// Creating the dialog's child windows from the table.
#include "window/win/dialog_painter_win.h"

#include <commctrl.h>

#include <string>

#include "platform/wide_text_win.h"
#include "window/win/font_fit_win.h"
#include "window/win/text_ink_win.h"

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

// The pixel size of `text` on one line in the control's font.
SIZE TextSize(HWND control, const std::wstring& text) {
  SIZE size = {};
  const HDC dc = GetDC(control);
  const HGDIOBJ old_font =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old_font);
  ReleaseDC(control, dc);
  return size;
}

// A one-line underlined label's painting, kept to the columns its letters reach. GDI underlines a
// text as far as it measures, and some fonts draw their letters short of that (Wine's Tahoma
// at the sizes it has bitmaps for, by up to a character's width).
LRESULT CALLBACK PaintUpToTheText(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                  UINT_PTR, DWORD_PTR text_right) {
  if (message != WM_PAINT && message != WM_PRINTCLIENT) {
    return DefSubclassProc(control, message, wparam, lparam);
  }
  PAINTSTRUCT paint = {};
  const HDC dc = message == WM_PAINT ? BeginPaint(control, &paint) : reinterpret_cast<HDC>(wparam);
  RECT client = {};
  GetClientRect(control, &client);
  const auto background = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(control)));
  FillRect(dc, &client, background);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, 0, 0, static_cast<int>(text_right), client.bottom);
  DefSubclassProc(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  RestoreDC(dc, saved);
  if (message == WM_PAINT) EndPaint(control, &paint);
  return 0;
}

}  // namespace

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

PaintedDialog::~PaintedDialog() {
  for (HFONT font : fonts_) {
    if (font) DeleteObject(font);
  }
}

void PaintedDialog::Paint(HWND parent, HINSTANCE instance, int dpi) {
  const DialogFontFit fit = FitDialogFont(dpi);
  font_height_ = fit.height;
  for (size_t i = 0; i < kControls.size(); ++i) {
    const auto row = static_cast<ControlIndex>(i);
    controls_[i] = CreateControl(row, parent, instance, dpi, fit.wrap_widths[i]);
  }
}

HWND PaintedDialog::CreateControl(ControlIndex row, HWND parent, HINSTANCE instance, int dpi,
                                  int width) {
  const ControlEntry& entry = kControls[row];
  const Kind kind = KindOf(entry);
  const std::wstring text = Widen(entry.text);
  const HWND control = CreateWindowExW(
      kind.extended_style, kind.window_class, text.c_str(), WS_CHILD | WS_VISIBLE | kind.style,
      TwipsToPixels(entry.left, dpi), TwipsToPixels(entry.top, dpi), width,
      TwipsToPixels(entry.height, dpi), parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(row))), instance, nullptr);
  SendMessageW(control, WM_SETFONT,
               reinterpret_cast<WPARAM>(Font(entry.bold, entry.underline)), FALSE);
  if (entry.kind == ControlKind::kTextBox) {
    SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // 0: as long as the system allows
  }
  if (entry.auto_size) {
    const SIZE size = TextSize(control, text);
    SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (IsLabel(entry) && entry.auto_size && entry.underline) {
    const TextInk letters = MeasureInk(Font(entry.bold, false), text);
    SetWindowSubclass(control, PaintUpToTheText, 0, static_cast<DWORD_PTR>(letters.right));
  }
  if (!entry.tooltip.empty()) AddTooltip(parent, instance, control, entry.tooltip);
  return control;
}

HFONT PaintedDialog::Font(bool bold, bool underline) {
  HFONT& font = fonts_[(bold ? 2 : 0) + (underline ? 1 : 0)];
  if (!font) font = CreateDialogFont(font_height_, bold, underline);
  return font;
}

void PaintedDialog::AddTooltip(HWND parent, HINSTANCE instance, HWND control,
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

std::optional<ControlIndex> PaintedDialog::RowOfId(int id) {
  if (id < kFirstId || id >= kFirstId + static_cast<int>(kControlCount)) return std::nullopt;
  return static_cast<ControlIndex>(id - kFirstId);
}

}  // namespace kestrova::win
