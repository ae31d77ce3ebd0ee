// The message boxes of the GTK front end: modal GtkMessageDialogs over the main window.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace kestrova::gtk {

// The box's look and buttons for a message style: its icon, whether it asks Yes or No, and
// which button answers Return.
struct BoxStyle {
  GtkMessageType type;
  const char* icon_name;  // a standard icon name: GTK 3.22+ draws no type icon by itself
  const char* icon_description;
  bool yes_no;
  bool default_no;
};

// The box that a message style (kMbYesNo + kMbIconWarning, ...) asks for.
BoxStyle StyleOf(int style);

// The box's text: "\r\n" (and a lone "\n") between lines become line breaks.
std::string BoxText(std::string_view text);

// Pango attributes for a box's `text` that let each of its lines that starts with '/' (a path)
// break only at a '/', so that no folder name is split.
PangoAttrList* FolderNameBreaks(std::string_view text);

class MessageBoxesGtk : public MessageBoxes {
 public:
  // The window the boxes belong to; none until the main window exists. Once it is destroyed,
  // by the program or from outside, the boxes up go as a No, and no box shows any more.
  void SetOwner(GtkWindow* owner);

  // Shows the box and waits for its answer; Esc, the close box and close requests answer an
  // OK box with OK and leave a Yes/No box up. A Yes/No box that goes without an answer (it was
  // destroyed from outside, or its owner was) is a No.
  int ShowMessage(std::string_view text, int style) override;

 private:
  static gboolean OnOwnerGone(MessageBoxesGtk* self);
  static gboolean OnBoxDestroyedOutside(GtkDialog* box, GdkEvent* event, bool* destroyed);

  GtkWindow* owner_ = nullptr;
  bool owner_gone_ = false;
  std::vector<GtkDialog*> shown_;  // the boxes up, the latest last
};

}  // namespace kestrova::gtk
