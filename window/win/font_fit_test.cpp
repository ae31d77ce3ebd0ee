#include "window/win/font_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace kestrova {
namespace {

constexpr int kDpi = 96;

TEST(TextFits, EveryLineNeedsItsBaselineInsideTheBox) {
  // Sizes as GDI measures them under Wine: its Tahoma at 11 and 10 pixels has lines of 13 and
  // 12 pixels with ascents of 11 and 10.
  struct Case {
    std::string_view label;
    TextLayout text;
    bool fits;
  };
  const Case cases[] = {
      {"Label2", {287, 52, 13, 11}, true},   // four lines in 55 pixels
      {"Label3", {264, 39, 13, 11}, false},  // a third line, its baseline at 37 of 32
      {"Label3", {260, 24, 12, 10}, true},
      {"Label4", {138, 26, 13, 11}, false},  // "recovered!" wrapped onto a line it has not
      {"Label4", {173, 12, 12, 10}, true},
      {"Label4", {180, 13, 13, 11}, true},   // a 12-pixel box cuts only the descenders
      {"Label4", {180, 14, 14, 13}, false},  // a line whose baseline is below the box
      {"Label2", {294, 52, 13, 11}, false},  // a word longer than the box is wide
      {"Label5", {53, 13, 13, 11}, true},
      {"Label5", {54, 13, 13, 11}, false},
      {"Label1", {66, 13, 13, 11}, true},    // one line, up to the gap before the link
      {"Label1", {68, 13, 13, 11}, false},
      {"Label10", {128, 13, 13, 11}, true},
      {"Label10", {232, 13, 13, 11}, false},  // past the window's edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFits(Control(c.label), c.text, kDpi, kDpi), c.fits)
        << c.label << " " << c.text.width << "x" << c.text.height << " in lines of "
        << c.text.line_height;
  }
}

TEST(TextFits, TheBoxScalesWithTheScreen) {
  // At 144 dots per inch Label3's box is 440 by 48 pixels: two lines of 19 fit, a third
  // line's baseline falls at 54. At 96 the box is only 293 pixels wide.
  EXPECT_TRUE(TextFits(Control("Label3"), {430, 38, 19, 16}, 144, 144));
  EXPECT_FALSE(TextFits(Control("Label3"), {430, 57, 19, 16}, 144, 144));
  EXPECT_FALSE(TextFits(Control("Label3"), {441, 38, 19, 16}, 144, 144));
  EXPECT_FALSE(TextFits(Control("Label3"), {430, 38, 19, 16}, kDpi, kDpi));
}

TEST(FitFontHeight, StepsDownOnlyAsFarAsNeeded) {
  struct Case {
    int start, floor, largest_that_fits, chosen;
  };
  const Case cases[] = {
      {11, 8, 11, 11},  // fits as it is: unchanged
      {11, 8, 12, 11},  // never grows
      {11, 8, 10, 10},
      {11, 8, 9, 9},
      {11, 8, 8, 8},
      {11, 8, 5, 8},  // nothing fits: the floor
      {7, 8, 5, 7},   // already below the floor: unchanged
  };
  for (const Case& c : cases) {
    int smallest_asked = INT_MAX;
    const int chosen = FitFontHeight(c.start, c.floor, [&](int height) {
      EXPECT_LE(height, c.start);
      smallest_asked = std::min(smallest_asked, height);
      return height <= c.largest_that_fits;
    });
    EXPECT_EQ(chosen, c.chosen) << "from " << c.start << ", fitting at " << c.largest_that_fits;
    EXPECT_GT(smallest_asked, c.floor) << "measured at or below the floor";
  }
}

TEST(FitFontHeightKeeping, PrefersAHeightKeepingTheLinesElseFitsAlone) {
  struct Case {
    int largest_that_fits;
    std::vector<int> keeping;  // the heights at which the lines break as on the reference
    int chosen;
  };
  const Case cases[] = {
      {17, {17, 15}, 17},
      {17, {16}, 16},     // a pixel smaller to keep the lines
      {15, {16, 14}, 14},  // keeping at 16 is no use where it does not fit
      {15, {}, 15},        // nowhere: the largest that fits
      {15, {8}, 15},       // only at the floor, which is never measured: as nowhere
  };
  for (const Case& c : cases) {
    const auto fits = [&](int height) { return height <= c.largest_that_fits; };
    const auto keeps = [&](int height) {
      return std::find(c.keeping.begin(), c.keeping.end(), height) != c.keeping.end();
    };
    EXPECT_EQ(FitFontHeightKeeping(17, 8, fits, keeps), c.chosen)
        << "fitting at " << c.largest_that_fits;
  }
}

TEST(DrawsBold, OnlyClearlyMoreInkThanTheRegular) {
  // Ink of "Sign-In Name:" in Wine's Tahoma: its bold bitmaps at 11 pixels, and at 16 pixels
  // a bold file drawing the regular outlines.
  EXPECT_TRUE(DrawsBold(281, 166));
  EXPECT_FALSE(DrawsBold(256, 256));
  EXPECT_FALSE(DrawsBold(260, 256));
  EXPECT_TRUE(DrawsBold(555, 256));  // the same face thickened by GDI
  EXPECT_FALSE(DrawsBold(0, 0));     // nothing drawn at all
}

}  // namespace
}  // namespace kestrova
