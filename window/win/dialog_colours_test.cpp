#include "window/win/dialog_colours.h"

#include <gtest/gtest.h>

#include "window/readable_colour.h"

namespace kestrova::win {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};

bool Same(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST(ColoursOn, DefaultSchemesKeepTheTablesColours) {
  // The faces and link colours of Windows 7 and 10, XP, and Wine.
  for (const Scheme scheme : {Scheme{{0xf0, 0xf0, 0xf0}, kBlack, {0x00, 0x66, 0xcc}},
                              Scheme{{0xec, 0xe9, 0xd8}, kBlack, {0x00, 0x00, 0x80}},
                              Scheme{{0xf5, 0xf5, 0xf5}, kBlack, {0xe0, 0xe0, 0xe0}}}) {
    const LabelColours colours = ColoursOn(scheme);
    for (size_t row = 0; row < kControls.size(); ++row) {
      EXPECT_TRUE(Same(colours[row], kControls[row].colour.value_or(kBlack)))
          << kControls[row].name;
    }
  }
}

TEST(ColoursOn, EveryLabelReadsOnOtherSchemes) {
  const struct {
    const char* what;
    Scheme scheme;
    Rgb link, warning;  // the colours expected, where the rule keeps or takes one as it is
    bool link_adjusted;
  } cases[] = {
      // High contrast black and white as a scheme alone, without the mode (Wine shows them so).
      {"black", {kBlack, kWhite, kYellow}, kYellow, kRed, false},
      {"white", {kWhite, kBlack, {0x00, 0x00, 0x9f}}, kBlue, kRed, false},
      // A dark face where the red reads 2.8:1 and the scheme's link colour 2.0:1.
      {"dark", {{0x3c, 0x3c, 0x3c}, {0xe6, 0xe6, 0xe6}, {0x00, 0x66, 0xcc}}, {}, {0xe6, 0xe6, 0xe6},
       true},
  };
  for (const auto& c : cases) {
    const LabelColours colours = ColoursOn(c.scheme);
    for (size_t row = 0; row < kControls.size(); ++row) {
      const ControlEntry& control = kControls[row];
      if (control.kind != ControlKind::kLabel && control.kind != ControlKind::kLink) continue;
      const double needed = control.bold && control.colour ? kReadableBoldContrast
                                                            : kReadableContrast;
      EXPECT_GE(ContrastRatio(colours[row], c.scheme.face), needed) << c.what << " " << control.name;
      if (!control.colour) {
        EXPECT_TRUE(Same(colours[row], c.scheme.text)) << c.what << " " << control.name;
      }
    }
    EXPECT_TRUE(Same(colours[kWarning], c.warning)) << c.what;
    if (c.link_adjusted) {
      // Only as far as needed from the scheme's link colour: still a blue.
      const Rgb link = colours[kLink];
      EXPECT_LT(ContrastRatio(link, c.scheme.face), 6.0) << c.what;
      EXPECT_GT(link.blue, link.red) << c.what;
    } else {
      EXPECT_TRUE(Same(colours[kLink], c.link)) << c.what;
    }
  }
}

TEST(ColoursOn, HighContrastModeTakesTheSystemsColoursAsTheyAre) {
  // The table's red and blue read on this face, and the link colour does not: the mode still
  // asks for the system's colours alone.
  const Scheme scheme{kWhite, kBlack, {0xc0, 0xc0, 0xff}, true};
  const LabelColours colours = ColoursOn(scheme);
  EXPECT_TRUE(Same(colours[kLink], scheme.hot_light));
  EXPECT_TRUE(Same(colours[kWarning], kBlack));
  EXPECT_TRUE(Same(colours[kAbout], kBlack));
}

}  // namespace
}  // namespace kestrova::win
