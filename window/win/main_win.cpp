// Kestrova for Windows: the entry point.
#include <windows.h>
#include <commctrl.h>

#include "platform/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/win/main_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  kestrova::MainWindow window;
  if (!window.Open(instance, show)) {
    MessageBoxW(nullptr, L"The window could not be created.",
                kestrova::Widen(kestrova::kCaption).c_str(), MB_ICONERROR);
    return 1;
  }
  return window.Run();
}
