#include "window/gtk/message_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrova::gtk {
namespace {

TEST(StyleOf, ReadsIconButtonsAndDefaultFromTheStyle) {
  const struct {
    int style;
    GtkMessageType type;
    std::string icon;
    bool yes_no;
    bool default_no;
  } cases[] = {
      {kMbOk + kMbIconError, GTK_MESSAGE_ERROR, "dialog-error", false, false},
      {kMbOk + kMbIconInformation, GTK_MESSAGE_INFO, "dialog-information", false, false},
      {kMbYesNo + kMbIconWarning + kMbDefButton2, GTK_MESSAGE_WARNING, "dialog-warning", true,
       true},
      {kMbYesNo + kMbIconWarning, GTK_MESSAGE_WARNING, "dialog-warning", true, false},
      // The second-button default means nothing for a box with one button.
      {kMbOk + kMbIconError + kMbDefButton2, GTK_MESSAGE_ERROR, "dialog-error", false, false},
  };
  for (const auto& c : cases) {
    const BoxStyle box = StyleOf(c.style);
    EXPECT_EQ(box.type, c.type) << c.style;
    EXPECT_EQ(box.icon_name, c.icon) << c.style;
    EXPECT_EQ(box.yes_no, c.yes_no) << c.style;
    EXPECT_EQ(box.default_no, c.default_no) << c.style;
  }
}

TEST(StyleOf, PlainStyleHasNoIcon) {
  const BoxStyle box = StyleOf(kMbOk);
  EXPECT_EQ(box.icon_name, nullptr);
  EXPECT_FALSE(box.yes_no);
}

TEST(BoxText, ShowsLineBreaksOnce) {
  EXPECT_EQ(BoxText("Winks deleted!\r\nYou should now restart MSN Messenger."),
            "Winks deleted!\nYou should now restart MSN Messenger.");
  EXPECT_EQ(BoxText("a\nb\r\n\r\nc"), "a\nb\n\nc");
  EXPECT_EQ(BoxText("a lone \r stays\r"), "a lone \r stays\r");
  EXPECT_EQ(BoxText("100% <b>%s</b>"), "100% <b>%s</b>");
}

}  // namespace
}  // namespace kestrova::gtk
