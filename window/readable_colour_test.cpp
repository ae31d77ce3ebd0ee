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

// The bold red warning on Windows' default faces, which offer no red of their own: 7 and 10,
// XP, Wine's, and the classic grey. It darkens just enough, and stays a red.
TEST(ReadableColour, TheRedDarkensJustEnoughOnWindowsFaces) {
  EXPECT_NEAR(ContrastRatio(Rgb{0xdd, 0x00, 0x00}, Rgb{0xf0, 0xf0, 0xf0}), 4.5, 0.05);
  for (const Rgb face : {Rgb{0xf0, 0xf0, 0xf0}, Rgb{0xec, 0xe9, 0xd8}, Rgb{0xf5, 0xf5, 0xf5},
                         Rgb{0xd4, 0xd0, 0xc8}}) {
    ASSERT_LT(ContrastRatio(kRed, face), kReadableContrast);
    const Rgb red = ReadableColour(kRed, std::nullopt, face);
    EXPECT_GE(ContrastRatio(red, face), kReadableContrast);
    // One step lighter would not read.
    EXPECT_LT(ContrastRatio(Rgb{static_cast<std::uint8_t>(red.red + 1), 0, 0}, face),
              kReadableContrast)
        << int{red.red};
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.blue, 0);
  }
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
