#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <set>

namespace kestrova::gtk {
namespace {

// Whether fontconfig, asked for Tahoma in `style`, gives Wine's face marked to be thickened.
bool Emboldened(const char* style) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(style));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcBool embolden = FcFalse;
  if (match != nullptr) FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return embolden == FcTrue;
}

// The pixel sizes of the bitmaps in the font file `path`, as FreeType picks one: by its size
// rounded to whole pixels.
std::set<int> BitmapPixels(const char* path) {
  std::set<int> pixels;
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return pixels;
  FT_Face face;
  if (FT_New_Face(library, path, 0, &face) == 0) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      pixels.insert(static_cast<int>((face->available_sizes[i].y_ppem + 32) / 64));
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return pixels;
}

TEST(KeepWineTahomaBold, ThickensTheBoldOutlinesOnlyWhereNoBitmapIsDrawn) {
  if (!AddWineTahoma()) GTEST_SKIP() << "Wine's Tahoma (fonts-wine) is not installed";
  // 11 pixels, the dialog's size at 96 dpi, has a bitmap, bold already.
  EXPECT_FALSE(KeepWineTahomaBold(11));
  EXPECT_FALSE(Emboldened("Tahoma:bold"));
  EXPECT_TRUE(KeepWineTahomaBold(22));
  EXPECT_TRUE(Emboldened("Tahoma:bold"));
  EXPECT_FALSE(Emboldened("Tahoma"));  // the regular face keeps its own outlines
}

TEST(KeepWineTahomaBold, KnowsTheBitmapsOfTheInstalledBoldFace) {
  const std::set<int> bitmaps = BitmapPixels("/usr/share/wine/fonts/tahomabd.ttf");
  if (bitmaps.empty()) GTEST_SKIP() << "Wine's Tahoma (fonts-wine) is not installed";
  for (int pixels = 6; pixels <= 40; ++pixels) {
    EXPECT_EQ(KeepWineTahomaBold(pixels), !bitmaps.contains(pixels)) << pixels << " pixels";
  }
}

}  // namespace
}  // namespace kestrova::gtk
