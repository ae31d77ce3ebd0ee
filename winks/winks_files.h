// An account's Winks: the files "*.dat" of its "Winks3\" folder. Counting and removal.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_deletion.h"

namespace kestrova {

inline constexpr std::string_view kWinksFolder = "Winks3\\";
inline constexpr std::string_view kWinksNames = "*.dat";

// The Winks folder of an account: the account folder (ending with a backslash) and "Winks3\".
std::string WinksFolder(std::string_view sAccountPath);

// The listing pattern of an account's Winks: its Winks folder and "*.dat".
std::string WinksPattern(std::string_view sAccountPath);

struct CountResult {
  int count = 0;
  std::error_code error;  // set when the folder could not be read to its end
};

// The number of entries that the listing pattern `sDirectory` yields: normal files, plus hidden
// ones and system ones when asked for, never folders. A missing folder counts 0.
CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles);

// What is left of an account's Winks after a delete, as a fresh listing finds them.
struct WinksLeft {
  int count = 0;            // matching files still there, whatever the delete said of them
  std::string first_path;   // the first of them, in backslash text
  std::error_code reason;   // why it is still there: the system's refusal, or WinkStillThere()
  std::error_code error;    // set when the folder could not be read, before or after
};

// The reason given for a Wink that is still there without a refusal from the system to show
// for it (Wine's DeleteFileW says yes to an immutable file, and to any on a read-only mount).
std::error_code WinkStillThere();

// Deletes the account's Winks, hidden and system ones included, then lists them again by
// the count's own rules: only what that listing no longer finds is taken as deleted. A Wink
// that vanished by another hand before its turn is not a failure.
WinksLeft DeleteWinks(std::string_view sAccountPath);

}  // namespace kestrova
