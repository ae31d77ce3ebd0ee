// Wine's Tahoma for this process: fontconfig does not search Wine's font folder by itself.
#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gio/gio.h>

#include <algorithm>
#include <iterator>

namespace kestrova::gtk {
namespace {

// The sizes, in pixels, of Wine's Tahoma Bold's own bitmaps, the only places where it is bold.
constexpr int kBoldBitmapPixels[] = {9, 10, 11, 12, 13, 15, 16};

}  // namespace

bool AddWineTahoma() {
  // A missing file is simply refused; no need to look for it first.
  const auto regular = reinterpret_cast<const FcChar8*>("/usr/share/wine/fonts/tahoma.ttf");
  const auto bold = reinterpret_cast<const FcChar8*>("/usr/share/wine/fonts/tahomabd.ttf");
  if (!FcConfigAppFontAddFile(nullptr, regular)) return false;
  FcConfigAppFontAddFile(nullptr, bold);
  return true;
}

bool KeepWineTahomaBold(int pixels) {
  if (std::ranges::find(kBoldBitmapPixels, pixels) != std::end(kBoldBitmapPixels)) return false;
  // The resources are compiled in, and their data always ends in a NUL.
  GBytes* rule = g_resources_lookup_data("/org/kestrova/wine_tahoma_bold.conf",
                                         G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  g_assert(rule != nullptr);
  // fontconfig 2.14 crashes on a null configuration here, unlike its other calls.
  const bool loaded = FcConfigParseAndLoadFromMemory(
      FcConfigGetCurrent(), static_cast<const FcChar8*>(g_bytes_get_data(rule, nullptr)),
      FcFalse);
  g_bytes_unref(rule);
  return loaded;
}

}  // namespace kestrova::gtk
