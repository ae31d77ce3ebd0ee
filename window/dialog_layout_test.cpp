#include "window/dialog_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kestrova {
namespace {

TEST(DialogLayout, EveryControlLiesInsideTheClientArea) {
  for (const ControlEntry& control : kControls) {
    EXPECT_GE(control.left, 0) << control.name;
    EXPECT_GE(control.top, 0) << control.name;
    EXPECT_LE(control.left + control.width, kClientWidthTwips) << control.name;
    EXPECT_LE(control.top + control.height, kClientHeightTwips) << control.name;
  }
}

TEST(DialogLayout, NamesAreUniqueAndTabOrderRunsZeroToEight) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    EXPECT_TRUE(names.insert(kControls[i].name).second) << kControls[i].name;
    EXPECT_EQ(kControls[i].tab_index, static_cast<int>(i)) << kControls[i].name;
  }
}

TEST(DialogLayout, EachNamedRowHoldsItsControl) {
  const struct {
    ControlIndex row;
    std::string_view name;
    ControlKind kind;
  } cases[] = {
      {kLink, "Label10", ControlKind::kLink},
      {kCopyright, "Label1", ControlKind::kLabel},
      {kTextBox, "txtEmail", ControlKind::kTextBox},
      {kButton, "Command1", ControlKind::kButton},
      {kAbout, "Label2", ControlKind::kLabel},
      {kHowTo, "Label3", ControlKind::kLabel},
      {kWarningText, "Label4", ControlKind::kLabel},
      {kWarning, "Label5", ControlKind::kLabel},
      {kSignIn, "Label6", ControlKind::kLabel},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kControls[c.row].name, c.name);
    EXPECT_EQ(kControls[c.row].kind, c.kind) << c.name;
  }
}

TEST(DialogLayout, TextsStandAsTheWindowShowsThem) {
  const struct {
    ControlIndex row;
    std::string_view text;
  } cases[] = {
      {kButton, "&Delete Winks"},
      {kAbout,
       "The Kestrova is a tool to quickly delete all Winks installed to an MSN Messenger user's "
       "account as MSN Messenger 7 does not provide an easy way to quickly remove Winks."},
      {kHowTo,
       "Just enter your MSN Messenger sign-in name and press Delete to remove all Winks "
       "installed in that account."},
      {kWarningText, "Deleted Winks can not be recovered!"},
      {kWarning, "Warning:"},
      {kSignIn, "Sign-In Name:"},
      {kLink, WebSiteAddress},
      {kTextBox, SampleSignInName},
  };
  for (const auto& c : cases) EXPECT_EQ(kControls[c.row].text, c.text) << kControls[c.row].name;
  EXPECT_EQ(kCaption, "Kestrova");
  EXPECT_EQ(kControls[kLink].tooltip, "Visit Dallimore to get lots of MSN Messenger downloads!");
}

TEST(DialogLayout, StylesOfTheLinkTheWarningAndTheCaption) {
  const ControlEntry& link = kControls[kLink];
  EXPECT_TRUE(link.underline && link.colour && link.auto_size);
  EXPECT_EQ(link.colour.value_or(kBlack).red + link.colour.value_or(kBlack).green, 0);
  EXPECT_EQ(link.colour.value_or(kBlack).blue, 255);
  const ControlEntry& warning = kControls[kWarning];
  EXPECT_TRUE(warning.bold && warning.colour);
  EXPECT_EQ(warning.colour.value_or(kBlack).red, 255);
  EXPECT_EQ(warning.colour.value_or(kBlack).green + warning.colour.value_or(kBlack).blue, 0);
  EXPECT_TRUE(kControls[kSignIn].bold && kControls[kSignIn].auto_size);
  EXPECT_TRUE(kControls[kCopyright].auto_size);
  EXPECT_FALSE(kControls[kAbout].auto_size);
}

TEST(DialogLayout, ConstantsHaveTheirForms) {
  EXPECT_EQ(WebSiteAddress.substr(0, 8), "https://");
  EXPECT_EQ(WebSiteAddress.find('/', 8), std::string_view::npos);  // no path
  const auto at = SampleSignInName.find('@');
  ASSERT_NE(at, std::string_view::npos);
  EXPECT_NE(SampleSignInName.find('.', at), std::string_view::npos);
  // A notice with years.
  EXPECT_NE(kControls[kCopyright].text.find("20"), std::string_view::npos);
}

TEST(DialogLayout, TwipsBecomePixelsByTheScreensResolution) {
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 96), 312);
  EXPECT_EQ(TwipsToPixels(kClientHeightTwips, 96), 206);
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 144), 468);
}

TEST(DialogLayout, PointsBecomePixelsByTheScreensResolution) {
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
    EXPECT_EQ(PointsToPixels(c.points, c.dpi * c.scale), c.pixels) << c.points << " " << c.dpi;
  }
}

TEST(RoomToTheRight, StopsAtTheNextControlOnTheSameRow) {
  // The notice sits left of the link; the link and the caption have the row to themselves.
  EXPECT_EQ(RoomToTheRight(kControls[kCopyright]),
            kControls[kLink].left - kControls[kCopyright].left);
  EXPECT_EQ(RoomToTheRight(kControls[kLink]), kClientWidthTwips - kControls[kLink].left);
  EXPECT_EQ(RoomToTheRight(kControls[kSignIn]), kClientWidthTwips - kControls[kSignIn].left);
}

TEST(LabelWidthLimit, WrappingLabelsTheirBoxOneLineLabelsTheRoomBesideThem) {
  struct Case {
    ControlIndex label;
    int dpi;
    int pixels;
  };
  const Case cases[] = {
      {kAbout, 96, 293},      // the box
      {kWarning, 96, 53},     // the box, though "Warning:" has room to its right
      {kCopyright, 96, 67},   // up to the link beside it: 1050 twips, less the gap
      {kLink, 96, 231},       // up to the window's edge: 3510 twips, less the gap
      {kSignIn, 96, 299},     // nothing beside it on its row
      {kCopyright, 144, 102},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelWidthLimit(kControls[c.label], c.dpi), c.pixels)
        << kControls[c.label].name << " at " << c.dpi;
  }
}

TEST(TextWidthLimit, TheButtonsBoxLessItsFrameALabelsLabelWidthLimit) {
  EXPECT_EQ(TextWidthLimit(kControls[kButton], 96), 90 - 2 * 5);
  EXPECT_EQ(TextWidthLimit(kControls[kButton], 144), 120);  // 1350 - 2 * 75 twips
  for (const ControlEntry& control : kControls) {
    if (!IsLabel(control)) continue;
    EXPECT_EQ(TextWidthLimit(control, 120), LabelWidthLimit(control, 120)) << control.name;
  }
}

TEST(RoomBelow, StopsAtTheNextControlInTheSameColumns) {
  struct Case {
    ControlIndex control;
    int twips;
  };
  const Case cases[] = {
      {kAbout, 1080 - 120},        // down to the instructions
      {kHowTo, 1695 - 1080},       // down to the caption, which shares its left columns
      {kWarningText, 2820 - 2355}, // down to the link
      {kWarning, 2820 - 2340},     // down to the notice and the link
      {kButton, 2355 - 1920},      // down to the warning's text
      {kLink, kClientHeightTwips - 2820},  // nothing below: the window's edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoomBelow(kControls[c.control]), c.twips) << kControls[c.control].name;
  }
}

TEST(LabelHeightLimit, TheBoxOrForAWrappingLabelTheRoomBelowItLessAGap) {
  struct Case {
    ControlIndex label;
    int dpi;
    LabelRoom room;
    int pixels;
  };
  const Case cases[] = {
      {kWarningText, 96, LabelRoom::kBox, 12},
      {kWarningText, 96, LabelRoom::kBoxAndBelow, 31 - kRoomBelowGapPixels},
      {kWarningText, 144, LabelRoom::kBoxAndBelow, 47 - kRoomBelowGapPixels},
      {kAbout, 96, LabelRoom::kBoxAndBelow, 64 - kRoomBelowGapPixels},
      {kSignIn, 96, LabelRoom::kBoxAndBelow, 13},  // sized to its text: one line, its box
      {kCopyright, 96, LabelRoom::kBoxAndBelow, 13},
      {kButton, 96, LabelRoom::kBoxAndBelow, 21},  // the button's one line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelHeightLimit(kControls[c.label], c.dpi, c.room), c.pixels)
        << kControls[c.label].name << " at " << c.dpi;
  }
}

}  // namespace
}  // namespace kestrova
