#include "window/gtk/font_measure.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "window/font_fit.h"
#include "window/gtk/wine_fonts.h"

namespace kestrova::gtk {
namespace {

constexpr int kDpi = 96;

// A Pango context like the window's, at a fixed resolution and without a display.
class FontMeasureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tahoma_ = AddWineTahoma(); }

  void SetUp() override {
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context_, kDpi);
  }
  void TearDown() override { g_object_unref(context_); }

  static bool tahoma_;
  PangoContext* context_ = nullptr;
};
bool FontMeasureTest::tahoma_ = false;

TEST_F(FontMeasureTest, TahomaKeepsTheTableSize) {
  if (!tahoma_) GTEST_SKIP() << "Wine's Tahoma (fonts-wine) is not installed";
  for (const ControlEntry& control : kControls) {
    if (!ShowsWholeText(control)) continue;
    EXPECT_TRUE(ControlTextFits(context_, control, "Tahoma", kFontPoints, kDpi)) << control.name;
  }
  EXPECT_EQ(FitFont(context_, "Tahoma", kDpi).points, kFontPoints);
}

TEST_F(FontMeasureTest, AWiderFontShrinksToTheLargestSizeThatFits) {
  // DejaVu Sans, the usual sans-serif, is wider and taller than Tahoma: at the table's size
  // the description overflows its box.
  const std::string family = "DejaVu Sans";
  ASSERT_FALSE(ControlTextFits(context_, kControls[kAbout], family, kFontPoints, kDpi));
  const DialogFont font = FitFont(context_, family, kDpi);
  const double points = font.points;
  EXPECT_EQ(font.room, LabelRoom::kBox) << "the English needs no room below the boxes";
  EXPECT_LT(points, kFontPoints);
  EXPECT_GE(points, 6.5) << "the text would be too small to read";
  bool one_fails_above = false;
  for (const ControlEntry& control : kControls) {
    if (!ShowsWholeText(control)) continue;
    EXPECT_TRUE(ControlTextFits(context_, control, family, points, kDpi)) << control.name;
    one_fails_above |= !ControlTextFits(context_, control, family, points + 0.25, kDpi);
  }
  EXPECT_TRUE(one_fails_above) << "a larger size would have fitted";
}

TEST_F(FontMeasureTest, BoldLabelsAreMeasuredInBold) {
  // "Warning:" nearly fills its box: in its bold it stops fitting at a smaller size than the same
  // word in the regular weight would.
  const ControlEntry& bold = kControls[kWarning];
  ASSERT_TRUE(bold.bold);
  ControlEntry regular = bold;
  regular.bold = false;
  const auto largest_fitting = [&](const ControlEntry& label) {
    return FitFontSize(20.0, 4.0, 0.25, [&](double points) {
      return ControlTextFits(context_, label, "DejaVu Sans", points, kDpi);
    });
  };
  EXPECT_LT(largest_fitting(bold), largest_fitting(regular));
}

}  // namespace
}  // namespace kestrova::gtk
