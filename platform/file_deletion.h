// Deleting the files that a wildcard pattern matches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrova {

// What a pattern delete did, on the platform's word. `listing_error` is set when the folder
// could not be read at all.
struct DeleteReport {
  int deleted = 0;
  int failed = 0;
  std::string first_failed_path;  // backslash text, as the pattern's folder was given
  std::error_code first_error;
  std::error_code listing_error;

  bool Complete() const { return failed == 0 && !listing_error; }
};

// A pattern delete in two steps: the matching files are picked in one pass over the folder,
// then deleted. Every file of the pattern's folder whose long name matches (the rules of
// FileListing) is picked, hidden and system files included, and never a folder; a symbolic
// link is removed, never what it points to (where the system can only reach the target, the
// link is left and reported).
class PatternDeletion {
 public:
  explicit PatternDeletion(std::string_view pattern);
  ~PatternDeletion();
  PatternDeletion(const PatternDeletion&) = delete;
  PatternDeletion& operator=(const PatternDeletion&) = delete;

  // Deletes the picked files. A file that cannot be deleted is counted in the report and does
  // not stop the others; one that is already gone is neither deleted nor failed.
  DeleteReport Run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Picks and deletes in one go.
inline DeleteReport DeleteMatching(std::string_view pattern) {
  return PatternDeletion(pattern).Run();
}

}  // namespace kestrova
