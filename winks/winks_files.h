// An account's Winks: the files "*.dat" of its "Winks3\" folder. Counting and removal.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/folder_path.h"

namespace kestrova {

inline constexpr std::string_view kWinksFolder = "Winks3";
inline constexpr std::string_view kWinksNames = "*.dat";

// The Winks folder of an account folder: its sub-folder "Winks3\".
FolderPath WinksFolder(const FolderPath& sAccountPath);

// The listing pattern of the Winks in `winks_folder`: the folder as the host opens it, and
// "*.dat".
std::string WinksPattern(const FolderPath& winks_folder);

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

// The Winks to offer of an account found in several places.
struct WinksChoice {
  std::size_t place = 0;  // the index of the chosen account folder
  FolderPath folder;      // its Winks folder; with `error`, the one that could not be read
  int shown = 0;          // the number to offer: one less than the files found
  std::error_code error;
};

// Chooses among the account folders of one account, in order: the first whose Winks folder
// holds Winks to offer (a lone file counts as none), else the first of all. Folders after the
// chosen one are not counted; a Winks folder that cannot be read ends the choice with its
// error. `account_folders` is not empty.
WinksChoice ChooseWinks(const std::vector<FolderPath>& account_folders);

// What is left of an account's Winks after a delete, as a fresh listing finds them. With
// `count` above 0, `error` says why `first_path` is still there (the system's refusal, or
// WinksError::kStillThere); with `count` 0, a set `error` says why the folder could not be
// read, by the delete or by the listing after it.
struct WinksLeft {
  int count = 0;
  std::string first_path;  // as the host names it
  std::error_code error;
};

// Deletes the Winks of `winks_folder`, hidden and system ones included, then lists them again
// by the count's own rules: only what that listing no longer finds is taken as deleted. A Wink
// that vanished by another hand before its turn is not a failure.
WinksLeft DeleteWinks(const FolderPath& winks_folder);

}  // namespace kestrova

template <>
struct std::is_error_code_enum<kestrova::WinksError> : std::true_type {};
