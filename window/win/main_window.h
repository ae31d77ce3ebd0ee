// Form1 on Win32: a fixed dialog-like top-level window that paints the table and routes its
// Load, Delete Winks, link and Unload events to the toolkit-free Form1.
#pragma once

#include <windows.h>

#include "window/form1.h"
#include "window/win/dialog_controls_win.h"
#include "window/win/message_boxes_win.h"

namespace kestrova {

class MainWindow {
 public:
  MainWindow() : form_(boxes_) {}
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the window hidden with its controls, runs Form_Load, then shows it centred with
  // the focus in txtEmail. False when the system refused to make the window.
  bool Open(HINSTANCE instance, int show);
  // Pumps messages, dialog keys included, until the window is gone; gives the exit code.
  int Run();

 private:
  static bool RegisterWindowClass(HINSTANCE instance);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void OnCommand(int id, int code);
  LRESULT OnColour(HDC dc, HWND control);
  void Close();

  HWND window_ = nullptr;
  Win32MessageBoxes boxes_;
  Form1 form_;
  DialogControls controls_;
  HWND last_focus_ = nullptr;
  bool unloaded_ = false;
  bool in_command_ = false;
};

}  // namespace kestrova
