// The main window as data: its caption, size, font and nine controls, in twips. Both front ends
// paint this table; neither repeats a coordinate or a text of its own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/translation.h"

namespace kestrova {

// The maker's web site, shown as the link and opened by it.
inline constexpr std::string_view WebSiteAddress = "https://kestrova.example";
// The sign-in name that the text box starts with.
inline constexpr std::string_view SampleSignInName = "someone@example.com";

inline constexpr std::string_view kCaption = "Kestrova";
inline constexpr std::string_view kLinkTooltip =
    N_("Visit Dallimore to get lots of MSN Messenger downloads!");

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kClientWidthTwips = 4680;
inline constexpr int kClientHeightTwips = 3090;
inline constexpr std::string_view kFontName = "Tahoma";
inline constexpr double kFontPoints = 8.25;

// What a control is, which decides how each front end draws it and which event it raises: the
// link is a label that opens the web site when clicked.
enum class ControlKind { kLabel, kLink, kTextBox, kButton };

struct Rgb {
  std::uint8_t red, green, blue;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// One control. A label with `auto_size` shows its text on one line and takes the text's width;
// any other label wraps its text at word boundaries within its box. A control without a
// `colour` draws its text in the theme's colour.
struct ControlEntry {
  std::string_view name;
  ControlKind kind;
  int tab_index;
  int left, top, width, height;  // twips from the client area's top-left corner
  std::string_view text;         // '&' marks a button's access key
  bool bold = false;
  bool underline = false;
  std::optional<Rgb> colour = std::nullopt;
  bool auto_size = false;
  std::string_view tooltip = {};
};

// The rows of kControls by what they hold, in tab order.
enum ControlIndex : std::size_t {
  kLink,         // Label10: the web site
  kCopyright,    // Label1: the notice beside the link
  kTextBox,      // txtEmail: the sign-in name
  kButton,       // Command1: Delete Winks
  kAbout,        // Label2: what the tool does
  kHowTo,        // Label3: how to use it
  kWarningText,  // Label4: what the warning is about
  kWarning,      // Label5: "Warning:"
  kSignIn,       // Label6: the text box's caption
  kControlCount
};

// The controls in tab order. Labels take no focus: Tab moves between txtEmail and Command1.
inline constexpr std::array<ControlEntry, kControlCount> kControls{{
    {.name = "Label10", .kind = ControlKind::kLink, .tab_index = 0,
     .left = 1170, .top = 2820, .width = 1590, .height = 195, .text = WebSiteAddress,
     .underline = true, .colour = kBlue, .auto_size = true, .tooltip = kLinkTooltip},
    {.name = "Label1", .kind = ControlKind::kLabel, .tab_index = 1,
     .left = 120, .top = 2820, .width = 975, .height = 195, .text = "\u00A9 2005-2026",
     .auto_size = true},
    {.name = "txtEmail", .kind = ControlKind::kTextBox, .tab_index = 2,
     .left = 135, .top = 1935, .width = 3015, .height = 300, .text = SampleSignInName},
    {.name = "Command1", .kind = ControlKind::kButton, .tab_index = 3,
     .left = 3210, .top = 1920, .width = 1350, .height = 315, .text = N_("&Delete Winks")},
    {.name = "Label2", .kind = ControlKind::kLabel, .tab_index = 4,
     .left = 150, .top = 120, .width = 4395, .height = 825,
     .text = N_("The Kestrova is a tool to quickly delete all Winks installed to an MSN "
                "Messenger user's account as MSN Messenger 7 does not provide an easy way to "
                "quickly remove Winks.")},
    {.name = "Label3", .kind = ControlKind::kLabel, .tab_index = 5,
     .left = 150, .top = 1080, .width = 4395, .height = 480,
     .text = N_("Just enter your MSN Messenger sign-in name and press Delete to remove all "
                "Winks installed in that account.")},
    {.name = "Label4", .kind = ControlKind::kLabel, .tab_index = 6,
     .left = 1320, .top = 2355, .width = 2895, .height = 180,
     .text = N_("Deleted Winks can not be recovered!")},
    {.name = "Label5", .kind = ControlKind::kLabel, .tab_index = 7,
     .left = 450, .top = 2340, .width = 795, .height = 285, .text = N_("Warning:"),
     .bold = true, .colour = kRed},
    {.name = "Label6", .kind = ControlKind::kLabel, .tab_index = 8,
     .left = 150, .top = 1695, .width = 1185, .height = 195, .text = N_("Sign-In Name:"),
     .bold = true, .auto_size = true},
}};

// A control's text and tooltip as the user reads them, in the user's language.
inline std::string_view ShownText(const ControlEntry& control) { return Translate(control.text); }
inline std::string_view ShownTooltip(const ControlEntry& control) {
  return Translate(control.tooltip);
}

// True for the labels, the link among them: they show text and take no focus.
constexpr bool IsLabel(const ControlEntry& control) {
  return control.kind == ControlKind::kLabel || control.kind == ControlKind::kLink;
}

// True for the controls whose whole text must show, which the dialog font is fitted to: the
// labels and the button. The text box scrolls the name typed into it.
constexpr bool ShowsWholeText(const ControlEntry& control) {
  return control.kind != ControlKind::kTextBox;
}

// Twips to device pixels at `dpi` dots per inch, rounded to nearest.
constexpr int TwipsToPixels(int twips, int dpi) {
  return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}

inline constexpr int kPointsPerInch = 72;

// The em height in device pixels of a font of `points` at `dpi` dots per inch, rounded to
// nearest, as a font is asked for it.
constexpr int PointsToPixels(double points, int dpi) {
  return static_cast<int>(points * dpi / kPointsPerInch + 0.5);
}

// Twips from a control's left edge to the nearest control beside it on the right, or to the
// window's edge.
constexpr int RoomToTheRight(const ControlEntry& control) {
  int right = kClientWidthTwips;
  for (const ControlEntry& other : kControls) {
    const bool same_row = control.top < other.top + other.height &&
                          other.top < control.top + control.height;
    if (other.left > control.left && same_row && other.left < right) right = other.left;
  }
  return right - control.left;
}

// A label sized to its text keeps this many pixels before its neighbour on the right.
inline constexpr int kAutoSizeGapPixels = 3;

// The widest, in pixels at `dpi`, that a label's text may be drawn: its box for a wrapping
// label; for a label sized to its text (whose width in the table is only the designed one),
// the room beside it less a small gap.
constexpr int LabelWidthLimit(const ControlEntry& label, int dpi) {
  if (!label.auto_size) return TwipsToPixels(label.width, dpi);
  return TwipsToPixels(RoomToTheRight(label), dpi) - kAutoSizeGapPixels;
}

// A push button keeps this much room between its text and each side: its frame (5 pixels at
// 96 dpi).
inline constexpr int kButtonFrameTwips = 75;

// The widest, in pixels at `dpi`, that a control's text may be drawn: a label's
// LabelWidthLimit, the button's box less its frame on each side.
constexpr int TextWidthLimit(const ControlEntry& control, int dpi) {
  if (control.kind == ControlKind::kButton) {
    return TwipsToPixels(control.width - 2 * kButtonFrameTwips, dpi);
  }
  return LabelWidthLimit(control, dpi);
}

// Twips from a control's top to the top of the nearest control below it that shares some of
// its columns, or to the window's bottom edge.
constexpr int RoomBelow(const ControlEntry& control) {
  int bottom = kClientHeightTwips;
  for (const ControlEntry& other : kControls) {
    const bool same_columns = control.left < other.left + other.width &&
                              other.left < control.left + control.width;
    if (other.top >= control.top + control.height && same_columns && other.top < bottom) {
      bottom = other.top;
    }
  }
  return bottom - control.top;
}

// How far down a wrapping label's text may run: within its box, as the English does, or on
// into the free room below the box, which a translation longer than the English may need. A
// label sized to its text, and the button, keep to their one line either way.
enum class LabelRoom { kBox, kBoxAndBelow };

// A wrapping label that runs on below its box stops this many pixels above the next control.
inline constexpr int kRoomBelowGapPixels = 3;

// The tallest, in pixels at `dpi`, that a control's text may be drawn: its box; with
// kBoxAndBelow, for a wrapping label, down to the next control below it less a small gap.
constexpr int LabelHeightLimit(const ControlEntry& control, int dpi, LabelRoom room) {
  const int box = TwipsToPixels(control.height, dpi);
  const bool wraps = control.kind == ControlKind::kLabel && !control.auto_size;
  if (room == LabelRoom::kBox || !wraps) return box;
  return std::max(box, TwipsToPixels(RoomBelow(control), dpi) - kRoomBelowGapPixels);
}

}  // namespace kestrova
