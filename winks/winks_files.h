// An account's Winks: the files "*.dat" of its "Winks3\" folder. Counting and removal.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_deletion.h"

namespace kestrova {

inline constexpr std::string_view kWinksFolder = "Winks3\\";
inline constexpr std::string_view kWinksNames = "*.dat";

// The listing pattern of an account's Winks: the account folder, "Winks3\" and "*.dat".
std::string WinksPattern(std::string_view sAccountPath);

struct CountResult {
  int count = 0;
  std::error_code error;  // set when the folder could not be read to its end
};

// The number of entries that the listing pattern `sDirectory` yields: normal files, plus hidden
// ones and system ones when asked for, never folders. A missing folder counts 0.
CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles);

// Deletes the account's Winks, hidden and system ones included.
DeleteReport DeleteWinks(std::string_view sAccountPath);

}  // namespace kestrova
