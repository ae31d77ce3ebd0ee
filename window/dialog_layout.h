// The main window as data: its caption, size, font and nine controls, in twips. Both front ends
// paint this table; neither repeats a coordinate or a text of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrova {

// The maker's web site, shown as the link and opened by it.
inline constexpr std::string_view WebSiteAddress = "https://kestrova.example";
// The sign-in name that the text box starts with.
inline constexpr std::string_view SampleSignInName = "someone@example.com";

inline constexpr std::string_view kCaption = "Kestrova";
inline constexpr std::string_view kLinkTooltip =
    "Visit Dallimore to get lots of MSN Messenger downloads!";

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kClientWidthTwips = 4680;
inline constexpr int kClientHeightTwips = 3090;
inline constexpr std::string_view kFontName = "Tahoma";
inline constexpr double kFontPoints = 8.25;

enum class ControlKind { kLabel, kTextBox, kButton };

struct Rgb {
  std::uint8_t red, green, blue;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// One control. A label with `auto_size` shows its text on one line and takes the text's width;
// any other label wraps its text at word boundaries within its box. `coloured` says whether
// `colour` replaces the theme's text colour.
struct ControlEntry {
  std::string_view name;
  ControlKind kind;
  int tab_index;
  int left, top, width, height;  // twips from the client area's top-left corner
  std::string_view text;         // '&' marks a button's access key
  bool bold = false;
  bool underline = false;
  bool coloured = false;
  Rgb colour = kBlack;
  bool auto_size = false;
  std::string_view tooltip = {};
};

// The controls in tab order. Labels take no focus: Tab moves between txtEmail and Command1.
inline constexpr std::array<ControlEntry, 9> kControls{{
    {"Label10", ControlKind::kLabel, 0, 1170, 2820, 1590, 195, WebSiteAddress, false, true,
     true, kBlue, true, kLinkTooltip},
    {"Label1", ControlKind::kLabel, 1, 120, 2820, 975, 195, "\u00A9 2005-2026", false, false,
     false, kBlack, true},
    {"txtEmail", ControlKind::kTextBox, 2, 135, 1935, 3015, 300, SampleSignInName},
    {"Command1", ControlKind::kButton, 3, 3210, 1920, 1350, 315, "&Delete Winks"},
    {"Label2", ControlKind::kLabel, 4, 150, 120, 4395, 825,
     "The Kestrova is a tool to quickly delete all Winks installed to an MSN Messenger user's "
     "account as MSN Messenger 7 does not provide an easy way to quickly remove Winks."},
    {"Label3", ControlKind::kLabel, 5, 150, 1080, 4395, 480,
     "Just enter your MSN Messenger sign-in name and press Delete to remove all Winks "
     "installed in that account."},
    {"Label4", ControlKind::kLabel, 6, 1320, 2355, 2895, 180,
     "Deleted Winks can not be recovered!"},
    {"Label5", ControlKind::kLabel, 7, 450, 2340, 795, 285, "Warning:", true, false, true, kRed},
    {"Label6", ControlKind::kLabel, 8, 150, 1695, 1185, 195, "Sign-In Name:", true, false,
     false, kBlack, true},
}};

// The control named `name`; the name must be one of the table's.
constexpr const ControlEntry& Control(std::string_view name) {
  for (const ControlEntry& control : kControls) {
    if (control.name == name) return control;
  }
  return kControls[0];  // not reached for the table's own names
}

// Twips to device pixels at `dpi` dots per inch, rounded to nearest.
constexpr int TwipsToPixels(int twips, int dpi) {
  return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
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

}  // namespace kestrova
