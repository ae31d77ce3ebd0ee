#include "window/win/text_ink_win.h"

#include <gtest/gtest.h>

namespace kestrova::win {
namespace {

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
}  // namespace kestrova::win
