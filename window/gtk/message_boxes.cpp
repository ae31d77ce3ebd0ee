// Message boxes as GtkMessageDialogs titled like the main window.
#include "window/gtk/message_boxes.h"

#include <algorithm>
#include <string>

#include "window/dialog_layout.h"

namespace kestrova::gtk {
namespace {

// GTK's own buttons, in the words of GTK's own catalogue.
const char* GtkText(const char* text) { return g_dgettext("gtk30", text); }

constexpr int kIconMask = 0xF0;
constexpr int kButtonsMask = 0x0F;
constexpr int kDefaultMask = 0xF00;

void AddImage(GtkMessageDialog* dialog, const BoxStyle& box) {
  GtkWidget* image = gtk_image_new_from_icon_name(box.icon_name, GTK_ICON_SIZE_DIALOG);
  // Screen readers say which kind of box this is from the image's name.
  atk_object_set_name(gtk_widget_get_accessible(image), box.icon_description);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_message_dialog_set_image(dialog, image);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_show(image);
}

// The label that shows a box's text, if GTK made one.
GtkLabel* TextLabel(GtkMessageDialog* dialog) {
  GtkWidget* area = gtk_message_dialog_get_message_area(dialog);
  GList* labels = gtk_container_get_children(GTK_CONTAINER(area));
  GtkWidget* text = labels != nullptr ? GTK_WIDGET(labels->data) : nullptr;
  g_list_free(labels);
  return text != nullptr && GTK_IS_LABEL(text) ? GTK_LABEL(text) : nullptr;
}

// GTK lets a box's text run to 60 characters a line, which makes a box almost twice as wide
// as the main window and leaves it sticking out on both sides. Wrap the text so that the box
// is at most half as wide again as its owner, as Windows' boxes are beside such a dialog; a
// word too long for a line breaks between characters rather than widening the box.
void WrapToOwner(GtkMessageDialog* dialog, GtkLabel* label, GtkWindow* owner) {
  int owner_width = 0;
  gtk_widget_get_preferred_width(GTK_WIDGET(owner), nullptr, &owner_width);
  if (owner_width <= 0) return;
  GtkWidget* text = GTK_WIDGET(label);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);

  // Everything around the text: the icon, the margins, the spacing.
  int box_width = 0;
  int text_width = 0;
  gtk_widget_get_preferred_width(GTK_WIDGET(dialog), nullptr, &box_width);
  gtk_widget_get_preferred_width(text, nullptr, &text_width);
  const int room = owner_width * 3 / 2 - (box_width - text_width);

  // A wrapping label is as wide as its widest character times its character limit.
  PangoContext* context = gtk_widget_get_pango_context(text);
  PangoFontMetrics* metrics = pango_context_get_metrics(
      context, pango_context_get_font_description(context), nullptr);
  const int char_width =
      PANGO_PIXELS_CEIL(std::max(pango_font_metrics_get_approximate_char_width(metrics),
                                 pango_font_metrics_get_approximate_digit_width(metrics)));
  pango_font_metrics_unref(metrics);
  constexpr int kFewestChars = 20;  // a narrow owner still gets a readable line
  const int chars = std::max(kFewestChars, room / std::max(char_width, 1));
  if (chars < gtk_label_get_max_width_chars(label)) {
    gtk_label_set_max_width_chars(label, chars);
    gtk_label_set_width_chars(label, std::min(gtk_label_get_width_chars(label), chars));
  }
}

// Lets the box's paths break only between folder names, unless one of them is wider than the
// box would be without this.
void KeepFolderNamesWhole(GtkLabel* label) {
  int box_wide = 0;
  gtk_widget_get_preferred_width(GTK_WIDGET(label), nullptr, &box_wide);
  PangoAttrList* breaks = FolderNameBreaks(gtk_label_get_text(label));
  gtk_label_set_attributes(label, breaks);
  pango_attr_list_unref(breaks);
  // A wrapping label is at least as wide as the longest text it may not break.
  int widest_name = 0;
  gtk_widget_get_preferred_width(GTK_WIDGET(label), &widest_name, nullptr);
  if (widest_name > box_wide) gtk_label_set_attributes(label, nullptr);
}

// The answer a box gave: for a Yes/No box anything but Yes, its going unanswered included, is
// a No.
int IdOf(int response, const BoxStyle& box) {
  if (box.yes_no) return response == GTK_RESPONSE_YES ? kIdYes : kIdNo;
  return kIdOk;
}

// A new box of `box`'s look and buttons with `text`, titled like the main window, not yet
// shown.
GtkWidget* NewBox(const std::string& text, const BoxStyle& box, GtkWindow* owner) {
  // "%s" keeps the text literal: no printf directives and no markup are read from it.
  GtkWidget* widget = gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, box.type,
                                             GTK_BUTTONS_NONE, "%s", text.c_str());
  GtkWindow* window = GTK_WINDOW(widget);
  GtkDialog* dialog = GTK_DIALOG(widget);
  const std::string title(kCaption);
  gtk_window_set_title(window, title.c_str());
  gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
  atk_object_set_name(gtk_widget_get_accessible(widget), title.c_str());
  if (box.icon_name != nullptr) AddImage(GTK_MESSAGE_DIALOG(widget), box);

  if (box.yes_no) {
    gtk_dialog_add_button(dialog, GtkText("_Yes"), GTK_RESPONSE_YES);
    gtk_dialog_add_button(dialog, GtkText("_No"), GTK_RESPONSE_NO);
    gtk_dialog_set_default_response(dialog,
                                    box.default_no ? GTK_RESPONSE_NO : GTK_RESPONSE_YES);
    gtk_window_set_deletable(window, FALSE);
  } else {
    gtk_dialog_add_button(dialog, GtkText("_OK"), GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(dialog, GTK_RESPONSE_OK);
  }

  if (GtkLabel* label = TextLabel(GTK_MESSAGE_DIALOG(widget))) {
    if (owner != nullptr) WrapToOwner(GTK_MESSAGE_DIALOG(widget), label, owner);
    KeepFolderNamesWhole(label);
  }
  return widget;
}

}  // namespace

PangoAttrList* FolderNameBreaks(std::string_view text) {
  PangoAttrList* breaks = pango_attr_list_new();
  for (std::size_t line = 0, end = 0; line < text.size(); line = end + 1) {
    end = std::min(text.find('\n', line), text.size());
    if (text[line] != '/') continue;
    // One attribute per folder name, without its '/': GtkLabel merges touching equal
    // attributes into one, which would keep the whole path from breaking.
    for (std::size_t name = line + 1; name < end;) {
      const std::size_t slash = std::min(text.find('/', name), end);
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = static_cast<guint>(name);
      whole->end_index = static_cast<guint>(slash);
      pango_attr_list_insert(breaks, whole);
      name = slash + 1;
    }
  }
  return breaks;
}

BoxStyle StyleOf(int style) {
  BoxStyle box{GTK_MESSAGE_OTHER, nullptr, "", false, false};
  switch (style & kIconMask) {
    case kMbIconError:
      box = {GTK_MESSAGE_ERROR, "dialog-error", "Error", false, false};
      break;
    case kMbIconWarning:
      box = {GTK_MESSAGE_WARNING, "dialog-warning", "Warning", false, false};
      break;
    case kMbIconInformation:
      box = {GTK_MESSAGE_INFO, "dialog-information", "Information", false, false};
      break;
  }
  box.yes_no = (style & kButtonsMask) == kMbYesNo;
  box.default_no = box.yes_no && (style & kDefaultMask) == kMbDefButton2;
  return box;
}

std::string BoxText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i];
  }
  return shown;
}

void MessageBoxesGtk::SetOwner(GtkWindow* owner) {
  owner_ = owner;
  g_signal_connect_swapped(owner, "destroy-event", G_CALLBACK(OnOwnerGone), this);
  g_signal_connect_swapped(owner, "destroy", G_CALLBACK(OnOwnerGone), this);
}

gboolean MessageBoxesGtk::OnOwnerGone(MessageBoxesGtk* self) {
  // A window manager or another program may destroy the window with a box up: the window is
  // closed, so what its boxes ask is declined.
  self->owner_ = nullptr;
  self->owner_gone_ = true;
  for (GtkDialog* dialog : self->shown_) gtk_dialog_response(dialog, GTK_RESPONSE_NO);
  return FALSE;  // the window's own handler closes it
}

gboolean MessageBoxesGtk::OnBoxDestroyedOutside(GtkDialog* box, GdkEvent*, bool* destroyed) {
  *destroyed = true;
  gtk_dialog_response(box, GTK_RESPONSE_NONE);
  return TRUE;  // left to ShowMessage, which does not take it down
}

int MessageBoxesGtk::ShowMessage(std::string_view text, int style) {
  const BoxStyle box = StyleOf(style);
  if (owner_gone_) return IdOf(GTK_RESPONSE_NONE, box);
  GtkWidget* widget = NewBox(BoxText(text), box, owner_);
  GtkDialog* dialog = GTK_DIALOG(widget);
  g_object_ref(widget);  // held until its answer has been read, however it goes
  bool destroyed = false;
  const gulong on_destroyed = g_signal_connect(widget, "destroy-event",
                                               G_CALLBACK(OnBoxDestroyedOutside), &destroyed);
  shown_.push_back(dialog);
  int response;
  do {
    // GtkDialog answers Esc and every close request with DELETE_EVENT before a handler of
    // ours could refuse it, so a question simply stays up until a button answers it.
    response = gtk_dialog_run(dialog);
  } while (box.yes_no && response == GTK_RESPONSE_DELETE_EVENT && !owner_gone_);
  shown_.pop_back();
  g_signal_handler_disconnect(widget, on_destroyed);
  if (destroyed) {
    // Its X window went with the frame clock that GTK's teardown of the widgets would ask to
    // stop their pending style updates (criticals): the dead box is only let go of, no longer
    // modal, and no longer shown to the accessibility bus.
    gtk_window_set_modal(GTK_WINDOW(widget), FALSE);
    gtk_widget_set_mapped(widget, FALSE);
  } else {
    gtk_widget_destroy(widget);
  }
  g_object_unref(widget);
  return IdOf(owner_gone_ ? GTK_RESPONSE_NO : response, box);
}

}  // namespace kestrova::gtk
