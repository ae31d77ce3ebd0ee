// Kestrova for Windows: the entry point.
#include <windows.h>
#include <commctrl.h>

#include "platform/text/translation.h"
#include "platform/text/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/form1.h"
#include "window/win/dialog_controls.h"
#include "window/win/main_window.h"
#include "window/win/message_boxes.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  kestrova::LoadTranslations();

  kestrova::win::MessageBoxesWin boxes;
  kestrova::Form1 form(boxes);
  kestrova::win::MainWindow window(form, boxes, kestrova::win::ScreenDpi());
  if (!window.Show(instance, show)) {
    MessageBoxW(nullptr, kestrova::Widen(kestrova::Translate("The window could not be created.")).c_str(),
                kestrova::Widen(kestrova::kCaption).c_str(), MB_ICONERROR);
    return 1;
  }
  return window.Run();
}
