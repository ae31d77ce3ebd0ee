#include "window/win/dialog_colours.h"

#include <gtest/gtest.h>

#include "window/readable_colour.h"

namespace kestrova::win {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};

bool Same(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

// The warning's red taken no further than it must to read on `face`: still a red, and one step
// lighter (or darker, on a dark face) would not read.
void ExpectJustReadableRed(Rgb red, Rgb face, const char* what) {
  EXPECT_GE(ContrastRatio(red, face), kReadableContrast) << what;
  if (red.green == 0) {  // darkened
    EXPECT_EQ(red.blue, 0) << what;
    EXPECT_LT(ContrastRatio(Rgb{static_cast<uint8_t>(red.red + 1), 0, 0}, face), kReadableContrast)
        << what;
  } else {  // lightened
    EXPECT_EQ(red.red, 255) << what;
    EXPECT_EQ(red.green, red.blue) << what;
    const uint8_t less = red.green - 1;
    EXPECT_LT(ContrastRatio(Rgb{255, less, less}, face), kReadableContrast) << what;
  }
}

TEST(ColoursOn, DefaultSchemesKeepTheBlueAndDarkenTheRedJustEnough) {
  // The faces and link colours of Windows 7 and 10, XP, and Wine: the pure red reads 3.5:1,
  // 3.3:1 and 3.7:1 on them, short of the 4.5:1 that every text needs.
  const struct {
    const char* what;
    Scheme scheme;
  } cases[] = {{"Windows 7 and 10", {{0xf0, 0xf0, 0xf0}, kBlack, {0x00, 0x66, 0xcc}}},
               {"Windows XP", {{0xec, 0xe9, 0xd8}, kBlack, {0x00, 0x00, 0x80}}},
               {"Wine", {{0xf5, 0xf5, 0xf5}, kBlack, {0xe0, 0xe0, 0xe0}}}};
  for (const auto& c : cases) {
    const LabelColours colours = ColoursOn(c.scheme);
    for (size_t row = 0; row < kControls.size(); ++row) {
      if (row == kWarning) continue;
      EXPECT_TRUE(Same(colours[row], kControls[row].colour.value_or(kBlack)))
          << c.what << " " << kControls[row].name;
    }
    ExpectJustReadableRed(colours[kWarning], c.scheme.face, c.what);
  }
  // #DD0000 on Windows 7 and 10's face.
  const Rgb red = ColoursOn(cases[0].scheme)[kWarning];
  EXPECT_NEAR(red.red, 0xdd, 1);
}

TEST(ColoursOn, EveryLabelReadsOnOtherSchemes) {
  const struct {
    const char* what;
    Scheme scheme;
    Rgb link;  // the colour expected, where the rule keeps or takes one as it is
    bool link_adjusted, warning_adjusted;
  } cases[] = {
      // High contrast black and white as a scheme alone, without the mode (Wine shows them so):
      // the red reads 5.3:1 on black, 4.0:1 on white.
      {"black", {kBlack, kWhite, kYellow}, kYellow, false, false},
      {"white", {kWhite, kBlack, {0x00, 0x00, 0x9f}}, kBlue, false, true},
      // A dark face where the red reads 2.8:1 and the scheme's link colour 2.0:1.
      {"dark", {{0x3c, 0x3c, 0x3c}, {0xe6, 0xe6, 0xe6}, {0x00, 0x66, 0xcc}}, {}, true, true},
  };
  for (const auto& c : cases) {
    const LabelColours colours = ColoursOn(c.scheme);
    for (size_t row = 0; row < kControls.size(); ++row) {
      const ControlEntry& control = kControls[row];
      if (control.kind != ControlKind::kLabel && control.kind != ControlKind::kLink) continue;
      EXPECT_GE(ContrastRatio(colours[row], c.scheme.face), kReadableContrast)
          << c.what << " " << control.name;
      if (!control.colour) {
        EXPECT_TRUE(Same(colours[row], c.scheme.text)) << c.what << " " << control.name;
      }
    }
    if (c.warning_adjusted) {
      ExpectJustReadableRed(colours[kWarning], c.scheme.face, c.what);
    } else {
      EXPECT_TRUE(Same(colours[kWarning], kRed)) << c.what;
    }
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
