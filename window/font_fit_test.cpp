#include "window/font_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace kestrova {
namespace {

constexpr int kDpi = 96;

TEST(TextFits, EveryLineNeedsItsBaselineInsideTheBoxAndSeveralTheirWholeHeight) {
  // Sizes as GDI measures them under Wine: its Tahoma at 11 and 10 pixels has lines of 13 and
  // 12 pixels with ascents of 11 and 10.
  struct Case {
    ControlIndex label;
    TextLayout text;
    bool fits;
  };
  const Case cases[] = {
      {kAbout, {287, 52, 13, 11}, true},         // four lines in 55 pixels
      {kHowTo, {264, 39, 13, 11}, false},        // a third line, its baseline at 37 of 32
      {kHowTo, {260, 24, 12, 10}, true},
      {kWarningText, {138, 26, 13, 11}, false},  // "recovered!" wrapped onto a line it has not
      {kWarningText, {173, 12, 12, 10}, true},
      {kWarningText, {180, 13, 13, 11}, true},   // a 12-pixel box cuts only the descenders
      {kWarningText, {180, 14, 14, 13}, false},  // a line whose baseline is below the box
      {kWarningText, {180, 14, 14, 12}, true},   // its baseline on the box's last row
      {kHowTo, {260, 32, 16, 13}, true},         // two lines exactly as tall as the box
      {kAbout, {294, 52, 13, 11}, false},        // a word longer than the box is wide
      {kAbout, {281, 56, 14, 11}, false},        // four lines, the last one's descenders cut
      {kWarning, {53, 13, 13, 11}, true},
      {kWarning, {54, 13, 13, 11}, false},
      {kCopyright, {66, 13, 13, 11}, true},      // one line, up to the gap before the link
      {kCopyright, {68, 13, 13, 11}, false},
      {kLink, {128, 13, 13, 11}, true},
      {kLink, {232, 13, 13, 11}, false},         // past the window's edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFits(kControls[c.label], c.text, kDpi), c.fits)
        << kControls[c.label].name << " " << c.text.width << "x" << c.text.height
        << " in lines of " << c.text.line_height;
  }
}

TEST(TextFits, TheBoxScalesWithTheScreen) {
  // At 144 dots per inch Label3's box is 440 by 48 pixels: two lines of 19 fit, a third
  // line's baseline falls at 54. At 96 the box is only 293 pixels wide.
  EXPECT_TRUE(TextFits(kControls[kHowTo], {430, 38, 19, 16}, 144));
  EXPECT_FALSE(TextFits(kControls[kHowTo], {430, 57, 19, 16}, 144));
  EXPECT_FALSE(TextFits(kControls[kHowTo], {441, 38, 19, 16}, 144));
  EXPECT_FALSE(TextFits(kControls[kHowTo], {430, 38, 19, 16}, kDpi));
}

TEST(TextFits, WithTheRoomBelowAWrappingLabelMayTakeMoreLinesButNoMoreWidth) {
  struct Case {
    ControlIndex label;
    TextLayout text;
    bool fits_box, fits_box_and_below;
  };
  const Case cases[] = {
      {kWarningText, {138, 26, 13, 11}, false, true},  // two lines where its box has one
      {kWarningText, {138, 39, 13, 11}, false, false}, // a third runs into the link
      {kWarningText, {194, 13, 13, 11}, false, false}, // wider than its box
      {kHowTo, {264, 39, 13, 11}, false, false},       // a third line reaching the caption
      {kHowTo, {264, 36, 12, 10}, false, true},
      {kCopyright, {66, 26, 13, 11}, false, false},    // sized to its text: one line only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextFits(kControls[c.label], c.text, kDpi, LabelRoom::kBox), c.fits_box)
        << kControls[c.label].name << " " << c.text.width << "x" << c.text.height;
    EXPECT_EQ(TextFits(kControls[c.label], c.text, kDpi, LabelRoom::kBoxAndBelow),
              c.fits_box_and_below)
        << kControls[c.label].name << " " << c.text.width << "x" << c.text.height;
  }
}

TEST(FitFontSize, StepsDownOnlyAsFarAsNeeded) {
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
    const int chosen = FitFontSize(c.start, c.floor, 1, [&](int height) {
      EXPECT_LE(height, c.start);
      smallest_asked = std::min(smallest_asked, height);
      return height <= c.largest_that_fits;
    });
    EXPECT_EQ(chosen, c.chosen) << "from " << c.start << ", fitting at " << c.largest_that_fits;
    EXPECT_GT(smallest_asked, c.floor) << "measured at or below the floor";
  }
}

TEST(FitDialogFont, ShrinksWithinTheBoxesToSevenPointsThenTakesTheRoomBelow) {
  struct Case {
    double largest_in_box, largest_below;  // the largest sizes that fit each room
    DialogFont chosen;
  };
  const Case cases[] = {
      {9.0, 9.0, {kFontPoints, LabelRoom::kBox}},  // English: the table's size
      {7.3, 8.0, {7.25, LabelRoom::kBox}},         // shrunk, still in the boxes
      {7.0, 8.0, {7.0, LabelRoom::kBox}},
      {6.9, 8.0, {8.0, LabelRoom::kBoxAndBelow}},  // too long for the boxes at 7 points
      {5.0, 6.5, {6.5, LabelRoom::kBoxAndBelow}},
      {5.0, 5.0, {kSmallestFontPoints, LabelRoom::kBoxAndBelow}},  // nothing fits
  };
  for (const Case& c : cases) {
    double smallest_in_box = kFontPoints;
    double smallest_below = kFontPoints;
    const DialogFont chosen = FitDialogFont([&](double points, LabelRoom room) {
      if (room == LabelRoom::kBox) {
        smallest_in_box = std::min(smallest_in_box, points);
        return points <= c.largest_in_box;
      }
      smallest_below = std::min(smallest_below, points);
      return points <= c.largest_below;
    });
    EXPECT_EQ(chosen.points, c.chosen.points) << c.largest_in_box << " " << c.largest_below;
    EXPECT_EQ(chosen.room, c.chosen.room) << c.largest_in_box << " " << c.largest_below;
    EXPECT_GE(smallest_in_box, kSmallestReadablePoints) << "boxed below the readable size";
    EXPECT_GT(smallest_below, kSmallestFontPoints) << "measured at the floor";
  }
}

}  // namespace
}  // namespace kestrova
