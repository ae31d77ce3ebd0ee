// Where Messenger keeps its per-user data, and which places hold a sign-in name's account: in
// each place MSN Messenger 7's store and Windows Live Messenger's.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "account/messenger_store.h"
#include "platform/folder_path.h"
#include "platform/native_window.h"

namespace kestrova {

inline constexpr std::string_view kMessengerFolder = "\\Microsoft\\MSN Messenger\\";
inline constexpr std::string_view kWindowsLiveMessengerFolder = "\\Microsoft\\Messenger\\";

// The Messenger data folder of `place`: its application-data folder as the shell writes it
// into a buffer of 255 spaces and cut at the NUL, then "\Microsoft\MSN Messenger\". With no
// application-data folder the spaces stay, and the folder names nothing.
FolderPath MessengerFolder(NativeWindow owner, const std::string& place);

// Windows Live Messenger's data folder of `place`: its local application-data folder, then
// "\Microsoft\Messenger\"; a folder that names nothing when the place has no such folder.
FolderPath WindowsLiveMessengerFolder(NativeWindow owner, const std::string& place);

// An account folder as found in one place.
struct AccountFolder {
  std::string place;     // the name that AppDataPlaces::List gave
  FolderPath messenger;  // the store's Messenger data folder
  // The Messenger data folder, then for MSN 7 the account number, for Windows Live the
  // sign-in name, and a backslash.
  FolderPath account;
  MessengerStore store = MessengerStore::kMsn7;
};

// What a lookup found: every place that holds the account, in the order searched. `error` is
// set when none does and a Messenger data folder (`unreadable`) could not be read.
struct AccountSearch {
  std::vector<AccountFolder> found;
  FolderPath unreadable;
  MessengerStore unreadable_store = MessengerStore::kMsn7;
  std::error_code error;
};

// Looks the sign-in name's account folder up in each of `places`, in order, and in each place
// in MSN 7's store, then in Windows Live's. An account folder that exists but is empty still
// counts as found. Windows Live names the folder by the sign-in name as typed, letter case
// aside; a name that is not one plain folder name (a path separator, "..", a wildcard, a
// character that Windows allows in no file name, a dot or space at the end, more than 255
// bytes) is never looked up there, so that no name can reach outside that store.
AccountSearch FindAccountFolders(std::string_view sSignInName,
                                 const std::vector<std::string>& places, NativeWindow owner);

}  // namespace kestrova
