/* Hooked into a running program by the end-to-end driver (load_into.c): gives the program the
   colour scheme that the driver has written to HKCU\Control Panel\Colors, as a change of
   scheme on Windows does. Wine 8 keeps each process's system colours from its first look at
   them, so a scheme set from another process never reaches a program already running; from
   inside, SetSysColors changes them and sends every window WM_SYSCOLORCHANGE. The quiet hook
   keeps that message from the program's windows: the colours change as they do when high
   contrast mode is turned on or off, which the program hears of by WM_SETTINGCHANGE, which the
   driver sends. (Wine repaints every window after SetSysColors, in the colours the program
   had chosen before.) */
#include <windows.h>

#include <stdio.h>

/* The registry's names of the system colours, by index. */
static const wchar_t* const kNames[] = {
    L"Scrollbar",     L"Background",       L"ActiveTitle",     L"InactiveTitle",
    L"Menu",          L"Window",           L"WindowFrame",     L"MenuText",
    L"WindowText",    L"TitleText",        L"ActiveBorder",    L"InactiveBorder",
    L"AppWorkSpace",  L"Hilight",          L"HilightText",     L"ButtonFace",
    L"ButtonShadow",  L"GrayText",         L"ButtonText",      L"InactiveTitleText",
    L"ButtonHilight", L"ButtonDkShadow",   L"ButtonLight",     L"InfoText",
    L"InfoWindow",    L"ButtonAlternateFace", L"HotTrackingColor", L"GradientActiveTitle",
    L"GradientInactiveTitle", L"MenuHilight", L"MenuBar"};
#define kCount ((int)(sizeof kNames / sizeof kNames[0]))

/* Set once the program has taken the scheme up; the loader waits for it. */
static const wchar_t kDoneEvent[] = L"KestrovaSchemeRefreshed";

/* The program's top-level windows and their own procedures while WM_SYSCOLORCHANGE is kept
   from them. */
#define kMostWindows 16
static HWND quiet_windows[kMostWindows];
static WNDPROC own_procedures[kMostWindows];
static int quiet_count = 0;

static LRESULT CALLBACK WithoutColourChange(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  for (int i = 0; i < quiet_count; ++i) {
    if (quiet_windows[i] != window) continue;
    if (message == WM_SYSCOLORCHANGE) return 0;
    return CallWindowProcW(own_procedures[i], window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

static BOOL CALLBACK Silence(HWND window, LPARAM unused) {
  (void)unused;
  if (quiet_count == kMostWindows) return FALSE;
  quiet_windows[quiet_count] = window;
  own_procedures[quiet_count++] =
      (WNDPROC)SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)WithoutColourChange);
  return TRUE;
}

/* The registry's scheme into `elements` and `colours`; gives their number, -1 without a scheme. */
static int ReadScheme(int* elements, COLORREF* colours) {
  int count = 0;
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, KEY_READ, &key)) return -1;
  for (int i = 0; i < kCount; ++i) {
    wchar_t value[32];
    DWORD size = sizeof value - sizeof value[0];
    DWORD type = 0;
    unsigned red, green, blue;
    if (RegQueryValueExW(key, kNames[i], NULL, &type, (BYTE*)value, &size) || type != REG_SZ) {
      continue;
    }
    value[size / sizeof value[0]] = 0;
    if (swscanf(value, L"%u %u %u", &red, &green, &blue) != 3) continue;
    elements[count] = i;
    colours[count++] = RGB(red, green, blue);
  }
  RegCloseKey(key);
  return count;
}

static void Refresh(int quietly) {
  int elements[kCount];
  COLORREF colours[kCount];
  const int count = ReadScheme(elements, colours);
  if (count < 0) return;
  if (quietly) EnumThreadWindows(GetCurrentThreadId(), Silence, 0);
  const BOOL set = SetSysColors(count, elements, colours);
  for (int i = 0; i < quiet_count; ++i) {
    SetWindowLongPtrW(quiet_windows[i], GWLP_WNDPROC, (LONG_PTR)own_procedures[i]);
  }
  quiet_count = 0;
  if (set) {
    HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, kDoneEvent);
    if (done) {
      SetEvent(done);
      CloseHandle(done);
    }
  }
}

/* WH_GETMESSAGE hooks, which the system calls on the program's own window thread as that
   thread takes a message: the loader posts it one. */
static LONG done = 0;

__declspec(dllexport) LRESULT CALLBACK GetMessageHook(int code, WPARAM wparam, LPARAM lparam) {
  if (code >= 0 && !InterlockedExchange(&done, 1)) Refresh(0);
  return CallNextHookEx(NULL, code, wparam, lparam);
}

__declspec(dllexport) LRESULT CALLBACK QuietGetMessageHook(int code, WPARAM wparam,
                                                           LPARAM lparam) {
  if (code >= 0 && !InterlockedExchange(&done, 1)) Refresh(1);
  return CallNextHookEx(NULL, code, wparam, lparam);
}
