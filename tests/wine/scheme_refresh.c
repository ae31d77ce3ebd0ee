/* Hooked into a running program by the end-to-end driver (load_into.c): gives the program the
   colour scheme that the driver has written to HKCU\Control Panel\Colors, as a change of
   scheme on Windows does. Wine 8 keeps each process's system colours from its first look at
   them, so a scheme set from another process never reaches a program already running; from
   inside, SetSysColors changes them and sends every window WM_SYSCOLORCHANGE. */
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

static void Refresh(void) {
  int elements[kCount];
  COLORREF colours[kCount];
  int count = 0;
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, KEY_READ, &key)) return;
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
  if (SetSysColors(count, elements, colours)) {
    HANDLE done = OpenEventW(EVENT_MODIFY_STATE, FALSE, kDoneEvent);
    if (done) {
      SetEvent(done);
      CloseHandle(done);
    }
  }
}

/* A WH_GETMESSAGE hook, which the system calls on the program's own window thread as that
   thread takes a message: the loader posts it one. */
__declspec(dllexport) LRESULT CALLBACK GetMessageHook(int code, WPARAM wparam, LPARAM lparam) {
  static LONG done = 0;
  if (code >= 0 && !InterlockedExchange(&done, 1)) Refresh();
  return CallNextHookEx(NULL, code, wparam, lparam);
}
