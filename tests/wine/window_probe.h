// Reading and driving another process's windows from outside, as a person at the screen would:
// find a window, read what its controls say, type, press, answer message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kestrova::e2e {

// Polls `ready` every few milliseconds until it holds or `timeout_ms` passes.
template <typename Ready>
bool WaitFor(Ready ready, DWORD timeout_ms = 10000) {
  const ULONGLONG end = GetTickCount64() + timeout_ms;
  for (;;) {
    if (ready()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(10);
  }
}

// The visible top-level window of process `pid` titled `title` that is not a message box.
HWND FindMainWindow(DWORD pid, const std::wstring& title);
// The top-level window of class `window_class` that `owner` owns, shown or not, or null.
HWND FindOwnedWindow(HWND owner, const std::wstring& window_class);
// The visible message box (a #32770 window) that `owner` owns, or null.
HWND FindMessageBox(HWND owner);

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// The child windows of `parent` in their z-order, which is the order they were made in.
std::vector<HWND> Children(HWND parent);
// The text of a message box: its static control with id 0xFFFF.
std::wstring MessageText(HWND box);
// The window that has the keyboard focus in `window`'s thread.
HWND FocusOf(HWND window);

// Posts a click to a button; a sent one would block for as long as a modal box it opens.
void Click(HWND button);
// Moves the pointer to the middle of `window`.
void PointAt(HWND window);
// Moves the pointer to the middle of `window` and presses the left button there `clicks` times
// in quick succession, through the system's input as a mouse would.
void ClickWithMouse(HWND window, int clicks);
// Posts a key press and release to `window`, as the keyboard would to the focused control.
void PressKey(HWND window, WPARAM key);
// The same with Alt held: a letter arrives as the character that Alt+letter types.
void PressAltKey(HWND window, WPARAM key);

}  // namespace kestrova::e2e
