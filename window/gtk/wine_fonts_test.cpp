#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace kestrova::gtk {
namespace {

TEST(DevicePixels, CountsTheScreensScale) {
  const struct {
    double points;
    int dpi, scale, pixels;
  } cases[] = {
      {8.25, 96, 1, 11},   // the dialog's font as designed
      {8.25, 96, 2, 22},   // a doubled screen
      {8.25, 144, 1, 17},  // 16.5 pixels, asked of the font as 17
      {8.25, 192, 1, 22},
      {8.0, 96, 1, 11},    // 10.67
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DevicePixels(c.points, c.dpi, c.scale), c.pixels) << c.points << " " << c.dpi;
  }
}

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

TEST(KeepWineTahomaBold, ThickensTheBoldOutlinesOnlyWhereNoBitmapIsDrawn) {
  if (!AddWineTahoma()) GTEST_SKIP() << "Wine's Tahoma (fonts-wine) is not installed";
  // 11 pixels, the dialog's size at 96 dpi, has a bitmap, bold already.
  EXPECT_FALSE(KeepWineTahomaBold(11));
  EXPECT_FALSE(Emboldened("Tahoma:bold"));
  EXPECT_TRUE(KeepWineTahomaBold(22));
  EXPECT_TRUE(Emboldened("Tahoma:bold"));
  EXPECT_FALSE(Emboldened("Tahoma"));  // the regular face keeps its own outlines
}

}  // namespace
}  // namespace kestrova::gtk
