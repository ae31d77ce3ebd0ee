#include "window/gtk/wine_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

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
