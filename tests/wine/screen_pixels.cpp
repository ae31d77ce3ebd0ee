// Screenshots of the X server's screen, taken on the host.
#include "tests/wine/screen_pixels.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/wine/e2e_fixture.h"

namespace kestrova::e2e {

uint32_t AsPixel(COLORREF colour) {
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

Picture ScreenArea(const RECT& area) {
  Picture picture;
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring file = std::wstring(folder) + L"kestrova-screen.rgb";
  const int width = area.right - area.left, height = area.bottom - area.top;
  const std::string geometry = std::to_string(width) + "x" + std::to_string(height) + "+" +
                               std::to_string(area.left) + "+" + std::to_string(area.top);
  if (!RunOnHost({"import", "-silent", "-window", "root", "-crop", geometry, "-depth", "8",
                  "rgb:" + HostPath(file)})) {
    return picture;
  }
  std::ifstream in(std::filesystem::path(file), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  DeleteFileW(file.c_str());
  if (bytes.size() != static_cast<size_t>(width) * height * 3) return picture;
  picture = {width, height, std::vector<uint32_t>(bytes.size() / 3)};
  const auto byte = [&](size_t at) { return uint32_t{static_cast<uint8_t>(bytes[at])}; };
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = byte(3 * i) << 16 | byte(3 * i + 1) << 8 | byte(3 * i + 2);
  }
  return picture;
}

Picture Painted(HWND window, uint32_t background) {
  RECT client = {};
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  const RECT area = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  Picture last;
  for (int shot = 0; shot < 50; ++shot) {
    Picture next = ScreenArea(area);
    if (!next.pixels.empty() && next.At(0, 0) == background && next.pixels == last.pixels) {
      return next;
    }
    last = std::move(next);
  }
  return {};
}

}  // namespace kestrova::e2e
