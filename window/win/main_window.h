// The Win32 main window: a fixed dialog-like top-level window that holds the dialog table's
// controls and forwards its Load, Delete Winks, link and Unload events to Form1.
#pragma once

#include <windows.h>

#include "window/form1.h"
#include "window/win/dialog_colours.h"
#include "window/win/dialog_controls.h"
#include "window/win/message_boxes.h"

namespace kestrova::win {

class MainWindow {
 public:
  MainWindow(Form1& form, MessageBoxesWin& boxes, int dpi)
      : form_(form), boxes_(boxes), dpi_(dpi) {}
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window hidden with its controls, runs Form1's Load, then shows it centred with
  // the focus in txtEmail; false when the system refused to make the window. When the window is
  // closed, Unload runs once and Run returns.
  bool Show(HINSTANCE instance, int show);
  // Pumps messages, dialog keys included, until the window is gone; gives the exit code.
  int Run();

 private:
  static bool RegisterWindowClass(HINSTANCE instance);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  LRESULT OnColour(HDC dc, HWND control);
  void Recolour();
  void Close();

  Form1& form_;
  MessageBoxesWin& boxes_;
  const int dpi_;
  HWND window_ = nullptr;
  DialogControls dialog_;
  HWND last_focus_ = nullptr;
  LabelColours colours_{};
};

}  // namespace kestrova::win
