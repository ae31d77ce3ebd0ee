// Deleting the files that a wildcard pattern matches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace kestrova {

// A file that the delete leaves on purpose. message() gives an English line, for logs.
enum class DeletionRefusal {
  kWineFollowsLink = 1,  // a symbolic link, where Wine would delete the file it points to
};

const std::error_category& DeletionRefusalCategory();
std::error_code make_error_code(DeletionRefusal refusal);

// What went wrong in a pattern delete, on the platform's word: `error` says why the folder
// could not be read, or, with `failed_path` set, why that file (the first refused) could not
// be deleted. A refusal is not recorded once the folder has failed.
struct DeleteReport {
  std::string failed_path;  // the pattern's folder and the file's name
  std::error_code error;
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

  // Deletes the picked files. A file that cannot be deleted does not stop the others; one that
  // is already gone is no failure.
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

template <>
struct std::is_error_code_enum<kestrova::DeletionRefusal> : std::true_type {};
