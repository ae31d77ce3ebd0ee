// Deleting the files that a wildcard pattern matches.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace kestrova {

// What a pattern delete did. `listing_error` is set when the folder could not be read at all.
struct DeleteReport {
  int deleted = 0;
  int failed = 0;
  std::string first_failed_path;  // backslash text, as the pattern's folder was given
  std::error_code first_error;
  std::error_code listing_error;

  bool Complete() const { return failed == 0 && !listing_error; }
};

// Deletes every file of the pattern's folder whose long name matches the pattern (the rules
// of FileListing), hidden and system files included, and never a folder. A file that cannot
// be deleted is counted in the report and does not stop the others. A symbolic link is removed,
// never what it points to.
DeleteReport DeleteMatching(std::string_view pattern);

}  // namespace kestrova
