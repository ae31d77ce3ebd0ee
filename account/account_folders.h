// Where Messenger keeps its per-user data, and which places hold a sign-in name's account.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/folder_path.h"
#include "platform/native_window.h"

namespace kestrova {

inline constexpr std::string_view kMessengerFolder = "\\Microsoft\\MSN Messenger\\";

// The Messenger data folder of `place`: its application-data folder as the shell writes it
// into a buffer of 255 spaces and cut at the NUL, then "\Microsoft\MSN Messenger\". With no
// application-data folder the spaces stay, and the folder names nothing.
FolderPath MessengerFolder(NativeWindow owner, const std::string& place);

// An account folder as found in one place.
struct AccountFolder {
  std::string place;     // the name that AppDataPlaces::List gave
  FolderPath messenger;  // the place's Messenger data folder
  FolderPath account;    // the Messenger data folder, the account number and a backslash
};

// What a lookup found: every place that holds the account, in the order searched. `error` is
// set when none does and a Messenger data folder (`unreadable`) could not be read.
struct AccountSearch {
  std::vector<AccountFolder> found;
  FolderPath unreadable;
  std::error_code error;
};

// Looks the sign-in name's account folder up in each of `places`, in order. An account folder
// that exists but is empty still counts as found.
AccountSearch FindAccountFolders(std::string_view sSignInName,
                                 const std::vector<std::string>& places, NativeWindow owner);

}  // namespace kestrova
