#include "account/account_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kestrova {
namespace {

TEST(Fold32, SubtractsTwoTo32WhileAboveIt) {
  const struct {
    double value, folded;
  } cases[] = {
      {0, 0},
      {-5, -5},  // negative values are left alone
      {4294967295.0, 4294967295.0},
      {4294967296.0, 4294967296.0},  // exactly 2^32 stays: the test is "above", not "at least"
      {4294967297.0, 1},
      {2 * 4294967296.0, 4294967296.0},
      {10195848394.0, 1605913802.0},
      {162197304203.0, 3283514251.0},
      {101 * 4294967296.0 + 255, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fold32(c.value), c.folded) << std::to_string(c.value);
  }
}

TEST(CalcMSNID, WorkedValues) {
  const struct {
    const char* name;
    double number;
    const char* folder;
  } cases[] = {
      {"abc", 999494, "999494"},
      {"ABC", 999494, "999494"},
      {"aBc", 999494, "999494"},
      {"abcdef", 3283514353.0, "3283514353"},
      {"", 0, "0"},
      // Its last step sums to exactly 2^32, which stays 2^32 rather than folding to 0.
      {"ws1a1_", 4294967296.0, "4294967296"},
      {"WS1A1_", 4294967296.0, "4294967296"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcMSNID(c.name), c.number) << c.name;
    EXPECT_EQ(AccountFolderName(CalcMSNID(c.name)), c.folder) << c.name;
  }
}

TEST(CalcMSNID, SpacesCountButAreNotTrimmed) {
  const double plain = CalcMSNID("abc");
  EXPECT_NE(CalcMSNID(" abc"), plain);
  EXPECT_NE(CalcMSNID("abc "), plain);
  EXPECT_EQ(CalcMSNID("abc "), 999494.0 * 101 + 32);
}

TEST(CalcMSNID, TwoTo32MidwayActsAsAFreshStart) {
  // 2^32 * 101 folds back to 2^32, and adding the next code folds to that code alone.
  EXPECT_EQ(CalcMSNID("ws1a1_x"), CalcMSNID("x"));
  EXPECT_EQ(CalcMSNID("ws1a1_abc"), CalcMSNID("abc"));
}

TEST(CalcMSNID, CharactersBeyondAsciiUseTheirAnsiCodes) {
  // e-acute is 233 in the ANSI code page, and its capital lower-cases to it.
  EXPECT_EQ(CalcMSNID("\u00E9"), 233);
  EXPECT_EQ(CalcMSNID("\u00C9"), 233);
  // Characters the code page lacks become '?', one per UTF-16 unit: an emoji is two.
  EXPECT_EQ(CalcMSNID("\u4E2D@x.com"), CalcMSNID("?@x.com"));
  EXPECT_EQ(CalcMSNID("\U0001F600"), CalcMSNID("??"));
}

TEST(CalcMSNID, NamesBeyondSixteenBitLengthsAreProcessedWhole) {
  const std::string long_name(40000, 'a');
  const double whole = CalcMSNID(long_name);
  EXPECT_NE(whole, CalcMSNID(long_name.substr(0, 32767)));
  EXPECT_GE(whole, 0);
  EXPECT_LE(whole, 4294967296.0);
  EXPECT_EQ(whole, std::floor(whole));
}

TEST(AccountFolderName, PlainDecimalDigits) {
  EXPECT_EQ(AccountFolderName(999494), "999494");
  EXPECT_EQ(AccountFolderName(4294967296.0), "4294967296");
  EXPECT_EQ(AccountFolderName(0), "0");
  EXPECT_EQ(AccountFolderName(-32096), "-32096");
  EXPECT_EQ(AccountFolderName(1e20), "100000000000000000000");
}

}  // namespace
}  // namespace kestrova
