// Wine's Tahoma for this process: fontconfig does not search Wine's font folder by itself.
#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace kestrova::gtk {
namespace {

constexpr const char* kTahomaRegular = "/usr/share/wine/fonts/tahoma.ttf";
constexpr const char* kTahomaBold = "/usr/share/wine/fonts/tahomabd.ttf";

enum class Drawn { kNoFace, kFromBitmap, kFromOutlines };

// How FreeType draws the face in `path` at `pixels`: from a bitmap when it has one whose
// rounded size matches, else from its outlines.
Drawn HowDrawn(const char* path, int pixels) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return Drawn::kNoFace;
  Drawn drawn = Drawn::kNoFace;
  FT_Face face;
  if (FT_New_Face(library, path, 0, &face) == 0) {
    drawn = Drawn::kFromOutlines;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      if ((face->available_sizes[i].y_ppem + 32) / 64 == pixels) drawn = Drawn::kFromBitmap;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return drawn;
}

// fontconfig's own way of asking for a bolder face than a file has: cairo then thickens each
// outline as it draws it.
std::string EmboldenRule(const char* path) {
  return std::string(
             "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig><match target=\"font\"><test name=\"file\"><string>") +
         path +
         "</string></test><edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit>"
         "</match></fontconfig>\n";
}

}  // namespace

bool AddWineTahoma() {
  // A missing file is simply refused; no need to look for it first.
  const auto regular = reinterpret_cast<const FcChar8*>(kTahomaRegular);
  const auto bold = reinterpret_cast<const FcChar8*>(kTahomaBold);
  if (!FcConfigAppFontAddFile(nullptr, regular)) return false;
  FcConfigAppFontAddFile(nullptr, bold);
  return true;
}

bool KeepWineTahomaBold(int pixels) {
  if (HowDrawn(kTahomaBold, pixels) != Drawn::kFromOutlines) return false;
  const std::string rule = EmboldenRule(kTahomaBold);
  // fontconfig 2.14 crashes on a null configuration here, unlike its other calls.
  return FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                        reinterpret_cast<const FcChar8*>(rule.c_str()),
                                        FcFalse) == FcTrue;
}

}  // namespace kestrova::gtk
