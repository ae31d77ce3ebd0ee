// Finding windows by title, owner and class, and reading and driving them across processes.
#include "tests/wine/window_probe.h"

namespace kestrova::e2e {
namespace {

struct Search {
  DWORD pid;
  const std::wstring* text;  // the title, or the class of an owned window
  HWND owner;
  HWND found;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != search->pid || !IsWindowVisible(window)) return TRUE;
  if (ClassOf(window) == L"#32770" || TextOf(window) != *search->text) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK MatchOwnedWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (GetWindow(window, GW_OWNER) != search->owner || ClassOf(window) != *search->text) {
    return TRUE;
  }
  search->found = window;
  return FALSE;
}

BOOL CALLBACK MatchMessageBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (!IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
  if (GetWindow(window, GW_OWNER) != search->owner) return TRUE;
  search->found = window;
  return FALSE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM data) {
  auto* children = reinterpret_cast<std::vector<HWND>*>(data);
  children->push_back(window);
  return TRUE;
}

}  // namespace

HWND FindMainWindow(DWORD pid, const std::wstring& title) {
  Search search = {pid, &title, nullptr, nullptr};
  EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindOwnedWindow(HWND owner, const std::wstring& window_class) {
  Search search = {0, &window_class, owner, nullptr};
  EnumWindows(MatchOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindMessageBox(HWND owner) {
  Search search = {0, nullptr, owner, nullptr};
  EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring TextOf(HWND window) {
  // WM_GETTEXT is copied across processes by the system; GetWindowTextW would not ask the
  // other process for a control's text.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    return L"<no answer>";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::wstring MessageText(HWND box) { return TextOf(GetDlgItem(box, 0xFFFF)); }

HWND FocusOf(HWND window) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void PointAt(HWND window) {
  RECT place = {};
  GetWindowRect(window, &place);
  SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
}

void ClickWithMouse(HWND window, int clicks) {
  PointAt(window);
  std::vector<INPUT> presses;
  for (int i = 0; i < clicks; ++i) {
    for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
      INPUT input = {};
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = flag;
      presses.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(presses.size()), presses.data(), sizeof(INPUT));
}

void PressKey(HWND window, WPARAM key) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0)) << 16;
  PostMessageW(window, WM_KEYDOWN, key, scan | 1);
  PostMessageW(window, WM_KEYUP, key, scan | 1 | 3u << 30);  // bits 30, 31: was down, going up
}

void PressAltKey(HWND window, WPARAM key) {
  constexpr LPARAM kAltDown = 1 << 29;
  if (key >= 'A' && key <= 'Z') {
    // What TranslateMessage makes of Alt and a letter: the character, lower case.
    PostMessageW(window, WM_SYSCHAR, key - 'A' + 'a', kAltDown | 1);
    return;
  }
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), 0)) << 16;
  PostMessageW(window, WM_SYSKEYDOWN, key, kAltDown | scan | 1);
  PostMessageW(window, WM_SYSKEYUP, key, kAltDown | scan | 1 | 3u << 30);
}

}  // namespace kestrova::e2e
