// Modal message boxes titled "Kestrova", with the shell's styles and button ids.
#pragma once

#include <string_view>

namespace kestrova {

inline constexpr int kMbOk = 0;
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbIconError = 16;
inline constexpr int kMbIconWarning = 48;
inline constexpr int kMbIconInformation = 64;
inline constexpr int kMbDefButton2 = 256;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// The front end's message boxes. Text lines are separated by "\r\n".
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box with `text` and the buttons and icon of `style`, and gives the id of the
  // button that answered it.
  virtual int ShowMessage(std::string_view text, int style) = 0;
};

}  // namespace kestrova
