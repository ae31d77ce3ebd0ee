// An account's Winks: MSN Messenger 7's files "*.dat" of its "Winks3\" folder, or Windows Live
// Messenger's ".dt2", ".id2" and ".png" files of "ObjectStore\Winks3\". Counting and removal.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "account/messenger_store.h"
#include "platform/folder_path.h"

namespace kestrova {

inline constexpr std::string_view kWinksFolder = "Winks3";
inline constexpr std::string_view kObjectStoreFolder = "ObjectStore";
inline constexpr std::string_view kWinksNames = "*.dat";
// Each Windows Live Wink: its animation (a cabinet), its signed description and its picture.
// The animation is the one that counts.
inline constexpr std::string_view kWindowsLiveWinkParts[] = {"*.dt2", "*.id2", "*.png"};

// The Winks folder of an account folder: its sub-folder "Winks3\" for MSN 7, and
// "ObjectStore\Winks3\" for Windows Live.
FolderPath WinksFolder(const FolderPath& sAccountPath,
                       MessengerStore store = MessengerStore::kMsn7);

// The listing pattern of the files that count as Winks in `winks_folder`: the folder as the
// host opens it, and "*.dat" for MSN 7, "*.dt2" for Windows Live.
std::string WinksPattern(const FolderPath& winks_folder,
                         MessengerStore store = MessengerStore::kMsn7);

struct CountResult {
  int count = 0;
  std::error_code error;  // set when the folder could not be read to its end
};

// The number of entries that the listing pattern `sDirectory` yields: normal files, plus hidden
// ones and system ones when asked for, never folders. A missing folder counts 0.
CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles);

// Why a Wink is still there without a refusal from the system to show for it (Wine's
// DeleteFileW says yes to an immutable file, and to any on a read-only mount). message() gives
// an English line, for logs.
enum class WinksError {
  kStillThere = 1,  // still there after the delete
};

const std::error_category& WinksErrorCategory();
std::error_code make_error_code(WinksError error);

// An account folder to choose from, and the store it is in.
struct StoredAccount {
  FolderPath account;
  MessengerStore store = MessengerStore::kMsn7;
};

// The Winks to offer of an account found in several places or stores.
struct WinksChoice {
  std::size_t place = 0;  // the index of the chosen account folder
  FolderPath folder;      // its Winks folder; with `error`, the one that could not be read
  int shown = 0;          // the number to offer: for MSN 7 one less than the files found
  std::error_code error;
};

// Chooses among the account folders of one account, in order: the first whose Winks folder
// holds Winks to offer (for MSN 7 a lone file counts as none; for Windows Live each ".dt2" is
// one); else the first Winks folder that could not be read, with its error; else the first of
// all. Folders after the chosen one are not counted. `account_folders` is not empty.
WinksChoice ChooseWinks(const std::vector<StoredAccount>& account_folders);

// What is left of an account's Winks after a delete, as a fresh listing finds them: `count`
// Winks (for Windows Live, the base names that any part is left of). With `count` above 0,
// `error` says why `first_path` is still there (the system's refusal, or
// WinksError::kStillThere); with `count` 0, a set `error` says why the folder could not be
// read, by the delete or by the listing after it.
struct WinksLeft {
  int count = 0;
  std::string first_path;  // as the host names it
  std::error_code error;
};

// Deletes the Winks of `winks_folder`, hidden and system ones included (for Windows Live the
// ".dt2", ".id2" and ".png" files, nothing else), then lists them again by the count's own
// rules: only what that listing no longer finds is taken as deleted. A Wink that vanished by
// another hand before its turn is not a failure. The first left is looked for in that order
// of parts.
WinksLeft DeleteWinks(const FolderPath& winks_folder,
                      MessengerStore store = MessengerStore::kMsn7);

}  // namespace kestrova

template <>
struct std::is_error_code_enum<kestrova::WinksError> : std::true_type {};
