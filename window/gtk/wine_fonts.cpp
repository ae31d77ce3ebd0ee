// Wine's Tahoma for this process: fontconfig does not search Wine's font folder by itself.
#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>

namespace kestrova::gtk {
namespace {

constexpr const char* kTahomaRegular = "/usr/share/wine/fonts/tahoma.ttf";
constexpr const char* kTahomaBold = "/usr/share/wine/fonts/tahomabd.ttf";

}  // namespace

bool AddWineTahoma() {
  // A missing file is simply refused; no need to look for it first.
  const auto regular = reinterpret_cast<const FcChar8*>(kTahomaRegular);
  const auto bold = reinterpret_cast<const FcChar8*>(kTahomaBold);
  if (!FcConfigAppFontAddFile(nullptr, regular)) return false;
  FcConfigAppFontAddFile(nullptr, bold);
  return true;
}

}  // namespace kestrova::gtk
