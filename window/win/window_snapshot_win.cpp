// Painting the window into a memory bitmap and copying it into a named shared memory.
#include "window/win/window_snapshot_win.h"

#include <cstring>

namespace kestrova::win {
namespace {

// Each child is painted at the origin of a bitmap of its own and copied into place: Wine's
// controls clip their painting to their client rectangle taken as device coordinates, so a
// moved viewport origin leaves them painting nothing.
BOOL CALLBACK PaintChild(HWND child, LPARAM data) {
  const HDC target = reinterpret_cast<HDC>(data);
  RECT place = {};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  const int width = place.right - place.left, height = place.bottom - place.top;
  const HDC dc = CreateCompatibleDC(target);
  const HBITMAP bitmap = CreateCompatibleBitmap(target, width, height);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc),
               PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  BitBlt(target, place.left, place.top, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return TRUE;
}

}  // namespace

UINT SnapshotMessage() { return RegisterWindowMessageW(L"Kestrova.Snapshot"); }

std::wstring SnapshotMemoryName(DWORD pid) {
  // Digits by hand: std::to_wstring brings in the C library's wide printf, 14 KB of it.
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + pid % 10));
    pid /= 10;
  } while (pid != 0);
  return L"Local\\Kestrova.Snapshot." + digits;
}

bool WriteSnapshot(HWND window) {
  const HANDLE memory = OpenFileMappingW(FILE_MAP_WRITE, FALSE,
                                         SnapshotMemoryName(GetCurrentProcessId()).c_str());
  if (!memory) return false;
  void* view = MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, 0);
  CloseHandle(memory);
  if (!view) return false;
  RECT client = {};
  GetClientRect(window, &client);
  const size_t size = static_cast<size_t>(client.right) * client.bottom * 4;
  MEMORY_BASIC_INFORMATION region = {};
  bool written = false;
  if (VirtualQuery(view, &region, sizeof region) && region.RegionSize >= size) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
      const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));  // the class's background
      EnumChildWindows(window, PaintChild, reinterpret_cast<LPARAM>(dc));
      GdiFlush();
      std::memcpy(view, bits, size);
      written = true;
      SelectObject(dc, old_bitmap);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(dc);
  }
  UnmapViewOfFile(view);
  return written;
}

}  // namespace kestrova::win
