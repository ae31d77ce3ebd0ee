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
    EXPECT_EQ(&Control(kControls[i].name), &kControls[i]);
  }
}

TEST(DialogLayout, TextsStandAsTheWindowShowsThem) {
  const struct {
    std::string_view name, text;
  } cases[] = {
      {"Command1", "&Delete Winks"},
      {"Label2",
       "The Kestrova is a tool to quickly delete all Winks installed to an MSN Messenger user's "
       "account as MSN Messenger 7 does not provide an easy way to quickly remove Winks."},
      {"Label3",
       "Just enter your MSN Messenger sign-in name and press Delete to remove all Winks "
       "installed in that account."},
      {"Label4", "Deleted Winks can not be recovered!"},
      {"Label5", "Warning:"},
      {"Label6", "Sign-In Name:"},
      {"Label10", WebSiteAddress},
      {"txtEmail", SampleSignInName},
  };
  for (const auto& c : cases) EXPECT_EQ(Control(c.name).text, c.text) << c.name;
  EXPECT_EQ(kCaption, "Kestrova");
  EXPECT_EQ(Control("Label10").tooltip, "Visit Dallimore to get lots of MSN Messenger downloads!");
}

TEST(DialogLayout, StylesOfTheLinkTheWarningAndTheCaption) {
  const ControlEntry& link = Control("Label10");
  EXPECT_TRUE(link.underline && link.coloured && link.auto_size);
  EXPECT_EQ(link.colour.red + link.colour.green, 0);
  EXPECT_EQ(link.colour.blue, 255);
  const ControlEntry& warning = Control("Label5");
  EXPECT_TRUE(warning.bold && warning.coloured);
  EXPECT_EQ(warning.colour.red, 255);
  EXPECT_EQ(warning.colour.green + warning.colour.blue, 0);
  EXPECT_TRUE(Control("Label6").bold && Control("Label6").auto_size);
  EXPECT_TRUE(Control("Label1").auto_size);
  EXPECT_FALSE(Control("Label2").auto_size);
}

TEST(DialogLayout, ConstantsHaveTheirForms) {
  EXPECT_EQ(WebSiteAddress.substr(0, 8), "https://");
  EXPECT_EQ(WebSiteAddress.find('/', 8), std::string_view::npos);  // no path
  const auto at = SampleSignInName.find('@');
  ASSERT_NE(at, std::string_view::npos);
  EXPECT_NE(SampleSignInName.find('.', at), std::string_view::npos);
  EXPECT_NE(Control("Label1").text.find("20"), std::string_view::npos);  // a notice with years
}

TEST(DialogLayout, TwipsBecomePixelsByTheScreensResolution) {
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 96), 312);
  EXPECT_EQ(TwipsToPixels(kClientHeightTwips, 96), 206);
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 144), 468);
}

TEST(RoomToTheRight, StopsAtTheNextControlOnTheSameRow) {
  // The notice sits left of the link; the link and the caption have the row to themselves.
  EXPECT_EQ(RoomToTheRight(Control("Label1")), Control("Label10").left - Control("Label1").left);
  EXPECT_EQ(RoomToTheRight(Control("Label10")), kClientWidthTwips - Control("Label10").left);
  EXPECT_EQ(RoomToTheRight(Control("Label6")), kClientWidthTwips - Control("Label6").left);
}

TEST(LabelWidthLimit, WrappingLabelsTheirBoxOneLineLabelsTheRoomBesideThem) {
  struct Case {
    std::string_view label;
    int dpi;
    int pixels;
  };
  const Case cases[] = {
      {"Label2", 96, 293},   // the box
      {"Label5", 96, 53},    // the box, though "Warning:" has room to its right
      {"Label1", 96, 67},    // up to the link beside it: 1050 twips, less the gap
      {"Label10", 96, 231},  // up to the window's edge: 3510 twips, less the gap
      {"Label6", 96, 299},   // nothing beside it on its row
      {"Label1", 144, 102},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelWidthLimit(Control(c.label), c.dpi), c.pixels) << c.label << " at " << c.dpi;
  }
}

}  // namespace
}  // namespace kestrova
