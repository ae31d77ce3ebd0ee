// Where Messenger keeps its per-user data, and whether a sign-in name has an account folder.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/native_window.h"

namespace kestrova {

inline constexpr std::string_view kMessengerFolder = "\\Microsoft\\MSN Messenger\\";

// The two folder paths of the main window, in backslash text.
class AccountFolders {
 public:
  // Fills sMessengerPath with the application-data folder followed by "\Microsoft\MSN
  // Messenger\". When the system has no application-data folder, what stands before that is
  // a run of spaces, which names no folder, so every later lookup simply finds nothing.
  void LoadMessengerPath(NativeWindow owner);

  // True when the sign-in name's account folder exists; it then also sets sAccountPath. An
  // empty account folder still counts as found. On false sAccountPath keeps its old value.
  // `error` is set, and false returned, when the Messenger folder could not be read.
  bool FindAccountFolder(std::string_view sSignInName, std::error_code& error);

  std::string sMessengerPath;  // the Messenger data folder; ends with a backslash
  std::string sAccountPath;    // empty, or sMessengerPath + account number + backslash
};

}  // namespace kestrova
