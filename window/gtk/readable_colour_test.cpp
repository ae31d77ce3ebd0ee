#include "window/gtk/readable_colour.h"

#include <gtest/gtest.h>

namespace kestrova::gtk {
namespace {

constexpr Rgb kWhite{255, 255, 255};
// The window backgrounds and theme colours of GTK's own Adwaita and its dark variant.
constexpr Rgb kLightWindow{0xf6, 0xf5, 0xf4};
constexpr Rgb kDarkWindow{0x35, 0x35, 0x35};
constexpr Rgb kThemeRed{0xcc, 0x00, 0x00};
constexpr Rgb kDarkThemeLink{0x35, 0x84, 0xe4};

bool Same(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST(ContrastRatio, MatchesTheKnownRatios) {
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kDarkWindow, kDarkWindow), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kRed, kWhite), 4.00, 0.01);
  EXPECT_NEAR(ContrastRatio(kBlue, kWhite), 8.59, 0.01);
  // #767676 is the lightest grey that reads on white.
  EXPECT_GE(ContrastRatio(Rgb{0x76, 0x76, 0x76}, kWhite), kReadableContrast);
  EXPECT_LT(ContrastRatio(Rgb{0x77, 0x77, 0x77}, kWhite), kReadableContrast);
}

TEST(ReadableColour, KeepsTheDialogsColourWhereItReads) {
  EXPECT_TRUE(Same(ReadableColour(kBlue, kDarkThemeLink, kLightWindow), kBlue));
}

TEST(ReadableColour, TakesTheThemesColourWhereTheDialogsDoesNotRead) {
  // Pure red on Adwaita's light grey is 3.7:1; the theme's darker red is 5.4:1.
  ASSERT_LT(ContrastRatio(kRed, kLightWindow), kReadableContrast);
  EXPECT_TRUE(Same(ReadableColour(kRed, kThemeRed, kLightWindow), kThemeRed));
}

TEST(ReadableColour, LightensOrDarkensUntilItReads) {
  const struct {
    Rgb own;
    std::optional<Rgb> theme;
    Rgb background;
  } cases[] = {
      {kBlue, kDarkThemeLink, kDarkWindow},  // both too dark on a dark window
      {kRed, kThemeRed, kDarkWindow},
      {kRed, std::nullopt, kDarkWindow},     // a theme that names no colour
      {kRed, std::nullopt, kLightWindow},
      {Rgb{0xee, 0xee, 0xec}, std::nullopt, kWhite},  // too light: goes darker
      {kBlue, std::nullopt, Rgb{0x77, 0x77, 0x77}},   // a mid grey
  };
  for (const auto& c : cases) {
    const Rgb chosen = ReadableColour(c.own, c.theme, c.background);
    const double contrast = ContrastRatio(chosen, c.background);
    EXPECT_GE(contrast, kReadableContrast);
    // Only as far as needed: the colour keeps something of its hue.
    EXPECT_LT(contrast, 6.0);
    const Rgb start = c.theme.value_or(c.own);
    EXPECT_FALSE(Same(chosen, kBlack) || Same(chosen, kWhite))
        << int{start.red} << "," << int{start.green} << "," << int{start.blue};
  }
  // The dark theme's red stays a red.
  const Rgb red = ReadableColour(kRed, kThemeRed, kDarkWindow);
  EXPECT_GT(red.red, red.green + 60);
  EXPECT_EQ(red.green, red.blue);
}

}  // namespace
}  // namespace kestrova::gtk
