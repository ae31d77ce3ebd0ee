#include "window/readable_colour.h"

#include <gtest/gtest.h>

namespace kestrova {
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

TEST(ReadableColour, ABoldTextNeedsLess) {
  // Windows' default faces: 7 and 10, XP, and Wine's.
  for (const Rgb face : {Rgb{0xf0, 0xf0, 0xf0}, Rgb{0xec, 0xe9, 0xd8}, Rgb{0xf5, 0xf5, 0xf5}}) {
    ASSERT_LT(ContrastRatio(kRed, face), kReadableContrast);
    EXPECT_TRUE(Same(ReadableColour(kRed, kBlack, face, kReadableBoldContrast), kRed));
    EXPECT_TRUE(Same(ReadableColour(kRed, kBlack, face), kBlack));
  }
  // Windows' classic grey: 2.6:1 is too little even for bold.
  EXPECT_TRUE(Same(ReadableColour(kRed, kBlack, Rgb{0xd4, 0xd0, 0xc8}, kReadableBoldContrast),
                   kBlack));
  // Adjusted, it stops at the bold's contrast, short of the plain text's.
  const Rgb dark_face{0x3c, 0x3c, 0x3c};
  const Rgb red = ReadableColour(kRed, std::nullopt, dark_face, kReadableBoldContrast);
  EXPECT_GE(ContrastRatio(red, dark_face), kReadableBoldContrast);
  EXPECT_LT(ContrastRatio(red, dark_face), kReadableContrast);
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
}  // namespace kestrova
