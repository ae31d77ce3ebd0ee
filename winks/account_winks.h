// An account's Winks, from the sign-in name to their removal: the account folders in each
// place and store, the count and the choice of what to offer, and the delete with the listing
// after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/files/folder.h"
#include "platform/reasons.h"
#include "winks/messenger_stores.h"

namespace kestrova {

// Why an account's Winks are not to be had, beyond the system's own reasons. message() gives
// an English line, for logs.
enum class WinksError {
  kAccountNotFound = 1,  // no place holds the account in any store
  kStillThere,           // a Wink is still there after the delete, without a refusal to show
};
const char* ReasonCategoryName(WinksError);
std::string ReasonMessage(WinksError error);

// An account folder as found in one place and store.
struct AccountFolder {
  std::string place;     // the name that AppDataPlaces::List gave
  FolderPath messenger;  // the store's Messenger data folder
  FolderPath account;    // the account folder in it
  const MessengerStore* store = nullptr;
};

// What a lookup found: every account folder of the name, in the order searched. `error` is set
// when there is none and a Messenger data folder (`unreadable`, of `unreadable_store`) could
// not be read.
struct AccountSearch {
  std::vector<AccountFolder> found;
  FolderPath unreadable;
  const MessengerStore* unreadable_store = nullptr;
  std::error_code error;
};

// Looks the sign-in name's account folder up in each of `places` in order, and in each place in
// every store of the table in order. An account folder that exists but is empty still counts
// as found.
AccountSearch FindAccountFolders(std::string_view sSignInName,
                                 const std::vector<std::string>& places);

// The Winks folder below an account folder of `store`.
FolderPath WinksFolder(const FolderPath& sAccountPath, const MessengerStore& store);

// The listing pattern of the files that count as Winks in `winks_folder`.
std::string WinksPattern(const FolderPath& winks_folder, const MessengerStore& store);

struct CountResult {
  int count = 0;
  std::error_code error;  // set when the folder could not be read to its end
};

// The number of entries that the listing pattern `sDirectory` yields: normal files, plus hidden
// ones and system ones when asked for, never folders. A missing folder counts 0.
CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles);

// The Winks to offer of an account found in several places or stores.
struct WinksChoice {
  std::size_t place = 0;  // the index of the chosen account folder
  FolderPath folder;      // its Winks folder; with `error`, the one that could not be read
  int shown = 0;          // the number to offer
  std::error_code error;
};

// Chooses among the account folders of one account, in order: the first whose Winks folder
// holds Winks to offer (as many as its store counts, less the store's `offered_less`); else the
// first Winks folder that could not be read, with its error; else the first of all. Folders
// after the chosen one are not counted. `account_folders` is not empty.
WinksChoice ChooseWinks(const std::vector<AccountFolder>& account_folders);

// The Winks folder that a press acts on, or why there is none.
struct WinksFound {
  const MessengerStore* store = nullptr;  // the store of `folder`
  bool place_named = false;  // the place has a name the user knows it by (a Wine prefix)
  // `folder` is the store's Messenger data folder that could not be read, not a Winks folder.
  bool data_folder = false;
  FolderPath folder;
  int shown = 0;  // the number of Winks to offer
  // Why `folder` could not be read, or WinksError::kAccountNotFound.
  std::error_code error;
};

// The lookup and the choice of a press: the chosen Winks folder; else, when no place holds
// the account, the first Messenger data folder that could not be read, or kAccountNotFound.
WinksFound FindAccountFolder(std::string_view sSignInName, const std::vector<std::string>& places);

// What is left of the Winks after a delete, as a fresh listing finds them: `count` Winks. With
// `count` above 0, `error` says why `first_path` is still there (the system's refusal, or
// WinksError::kStillThere); with `count` 0, a set `error` says why the folder could not be
// read, by the delete or by the listing after it.
struct WinksLeft {
  int count = 0;
  std::string first_path;  // as the host names it
  std::error_code error;
};

// Deletes the Winks of `winks_folder`, hidden and system ones included (every name pattern
// that the store deletes, nothing else), then lists them again: only what that listing no
// longer finds is taken as deleted. A Wink that vanished by another hand is not a failure.
WinksLeft DeleteWinks(const FolderPath& winks_folder, const MessengerStore& store);

}  // namespace kestrova

template <>
struct std::is_error_code_enum<kestrova::WinksError> : std::true_type {};
