// The main window's class, placement and message handling.
#include "window/win/main_window.h"

#include <optional>
#include <string>

#include "platform/text/wide_text_win.h"
#include "window/win/accessible_objects.h"
#include "window/win/resource_ids.h"

namespace kestrova::win {
namespace {

constexpr wchar_t kClassName[] = L"KestrovaForm1";
// A fixed single border with caption, system menu and close box; no minimise, maximise or
// sizing frame.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_CONTROLPARENT;

}  // namespace

bool MainWindow::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = MainWindow::Procedure;
  window_class.hInstance = instance;
  window_class.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_KESTROVA), IMAGE_ICON,
                 GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
  window_class.hIconSm = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_KESTROVA), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kClassName;
  return RegisterClassExW(&window_class) != 0;
}

bool MainWindow::Show(HINSTANCE instance, int show) {
  if (!RegisterWindowClass(instance)) return false;
  RECT frame = {0, 0, TwipsToPixels(kClientWidthTwips, dpi_),
                TwipsToPixels(kClientHeightTwips, dpi_)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExtendedStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;

  window_ = CreateWindowExW(kExtendedStyle, kClassName, Widen(kCaption).c_str(), kStyle, left,
                            top, width, height, nullptr, nullptr, instance, this);
  if (!window_) return false;
  boxes_.SetOwner(window_);
  colours_ = ColoursOn(CurrentScheme());
  dialog_.CreateControls(window_, instance, dpi_);
  ServeAccessibleObjects(dialog_);
  last_focus_ = dialog_.Control(kTextBox);

  form_.Form_Load();
  ShowWindow(window_, show);
  SetFocus(last_focus_);
  return true;
}

int MainWindow::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog keys: Tab between txtEmail and Command1, Alt+D for the button.
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                       LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // The object arrives with the window's creation; messages before this one go unhandled.
    const auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* opening = static_cast<MainWindow*>(create->lpCreateParams);
    opening->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(opening));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:  // high contrast mode turned on or off
      Recolour();
      break;
    case WM_ACTIVATE:
      // A plain window forgets its focused control while a message box is up; keep it.
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) last_focus_ = focus;
      }
      break;
    case WM_SETFOCUS:
      if (last_focus_) SetFocus(last_focus_);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

void MainWindow::OnCommand(int id, int code) {
  // IDOK and IDCANCEL, which Enter and Esc send, belong to no control and do nothing.
  const std::optional<ControlIndex> row = DialogControls::RowOfId(id);
  if (row == kButton && code == BN_CLICKED) {
    // A click posted while one of the command's boxes is up arrives inside it; Form1 drops it.
    const HWND text_box = dialog_.Control(kTextBox);
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(text_box)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        GetWindowTextW(text_box, text.data(), static_cast<int>(text.size()))));
    form_.Command1_Click(Narrow(text));
  } else if (row == kLink && code == STN_CLICKED) {
    form_.Label10_Click();
  }
}

LRESULT MainWindow::OnColour(HDC dc, HWND control) {
  const std::optional<ControlIndex> row =
      IsChild(window_, control) ? DialogControls::RowOfId(GetDlgCtrlID(control)) : std::nullopt;
  // Never the device context's own black, which a dark scheme's face would swallow.
  const Rgb colour = row ? colours_[*row] : CurrentScheme().text;
  SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void MainWindow::Recolour() {
  colours_ = ColoursOn(CurrentScheme());
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::Close() {
  // Close box, system menu and Alt+F4 all come here; the web site opens once on the way out.
  form_.Form_Unload();
  DestroyWindow(window_);
}

}  // namespace kestrova::win
