#include "window/gtk/message_boxes.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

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

// A layout of `text` in the default font, as a box's label holds it.
PangoLayout* NewLayout(const std::string& text) {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);  // the layout keeps it
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

// One line of a laid-out text: whether it belongs to a path, and how it ends.
struct LaidOutLine {
  std::string text;
  bool in_path;
  bool ends_paragraph;
  bool ends_at_slash;  // the last character or the next one is a '/'
  int width;           // in pixels
};

// The lines Pango breaks `text` into at `width` pixels, as a box's label wraps, with the
// attributes of FolderNameBreaks or without them.
std::vector<LaidOutLine> Lines(const std::string& text, int width, bool folder_names_whole) {
  PangoLayout* layout = NewLayout(text);
  pango_layout_set_width(layout, width * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  if (folder_names_whole) {
    // As GtkLabel hands them to Pango: each merged into a list of its own, which joins
    // touching equal attributes.
    PangoAttrList* breaks = FolderNameBreaks(text);
    PangoAttrList* merged = pango_attr_list_new();
    pango_attr_list_filter(breaks, +[](PangoAttribute* attribute, gpointer into) {
      pango_attr_list_change(static_cast<PangoAttrList*>(into), pango_attribute_copy(attribute));
      return FALSE;
    }, merged);
    pango_layout_set_attributes(layout, merged);
    pango_attr_list_unref(merged);
    pango_attr_list_unref(breaks);
  }
  std::vector<LaidOutLine> lines;
  for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(item->data);
    const std::size_t start = line->start_index;
    const std::size_t end = start + line->length;
    const std::size_t paragraph = start == 0 ? 0 : text.rfind('\n', start - 1) + 1;
    PangoRectangle extent;
    pango_layout_line_get_pixel_extents(const_cast<PangoLayoutLine*>(line), nullptr, &extent);
    lines.push_back({text.substr(start, line->length), text[paragraph] == '/',
                     end == text.size() || text[end] == '\n',
                     text[end - 1] == '/' || (end < text.size() && text[end] == '/'),
                     extent.width});
  }
  g_object_unref(layout);
  return lines;
}

// How wide `text` is on one line.
int Width(const std::string& text) {
  PangoLayout* layout = NewLayout(text);
  int width = 0;
  pango_layout_get_pixel_size(layout, &width, nullptr);
  g_object_unref(layout);
  return width;
}

TEST(FolderNameBreaks, PathsBreakOnlyAtASlashAndOtherTextAsBefore) {
  const std::string text =
      "That account could not be found on this computer!\n\nWine prefixes searched:\n"
      "/home/ana/.local/share/bottles/bottles/my-long-bottle-name/drive_c/users/ana\n"
      "/home/ana/Games/a-prefix-with-hyphens-and-spaces in it/the-last-folder\nand 2 more";
  const int widest_name = Width("a-prefix-with-hyphens-and-spaces in it/");
  bool hyphen_break_without = false;
  bool prose_wraps = false;
  for (int width = 100; width <= 400; width += 10) {
    for (const LaidOutLine& line : Lines(text, width, true)) {
      prose_wraps |= !line.in_path && !line.ends_paragraph;
      if (!line.in_path) continue;
      EXPECT_TRUE(line.ends_paragraph || line.ends_at_slash) << width << ": " << line.text;
      // Where every folder name fits on a line, so does every line of a path, ending in '/'.
      if (width < widest_name) continue;
      EXPECT_LE(line.width, width) << line.text;
      EXPECT_TRUE(line.ends_paragraph || line.text.back() == '/') << width << ": " << line.text;
    }
    for (const LaidOutLine& line : Lines(text, width, false)) {
      hyphen_break_without |= line.in_path && !line.ends_paragraph && line.text.back() == '-';
    }
  }
  EXPECT_TRUE(prose_wraps) << "the lines that are not paths should wrap as they always did";
  EXPECT_TRUE(hyphen_break_without) << "the text never broke at a hyphen anyway";
}

}  // namespace
}  // namespace kestrova::gtk
