// Folders as Messenger names them and as this process opens them: finding one, listing its
// entries by wildcard pattern, and deleting the files a pattern matches. On Linux the folders
// lie in a Wine prefix, and Wine's drive mapping is taken care of here.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/reasons.h"

namespace kestrova {

// A folder as the file services open it, ending with the host's separator: on Windows the path
// itself, on Linux the real folder inside the Wine prefix. Empty when it names no folder that
// the place has.
struct FolderPath {
  std::string host;
};

// The folder that `windows_path`, a drive path ending with a backslash ("C:\users\ana\"),
// names in `place` (a name that AppDataPlaces::List gave).
FolderPath FolderIn(const std::string& place, std::string_view windows_path);

// The sub-folder `name` of `folder`, spelled as the disk spells it when an entry differs from
// `name` only in letter case (Windows and Wine ignore case; Linux keeps it).
FolderPath SubFolder(const FolderPath& folder, std::string_view name);

// The file attribute bits that a listing's mask admits, with the shell's own values.
inline constexpr unsigned kAttributeHidden = 2;
inline constexpr unsigned kAttributeSystem = 4;
inline constexpr unsigned kAttributeDirectory = 16;

// One name of a listing; `name` is empty when the listing is exhausted or failed.
struct ListResult {
  std::string name;
  std::error_code error;
};

// A folder listing, like the shell's find-first / find-next pair.
//
// A pattern is a folder (FolderPath::host) followed by a name pattern with the wildcards `*`
// and `?` (nothing else is special, and letter case does not matter), matched against the long
// name only. A pattern that ends in its separator lists every entry of the folder, its own "."
// and ".." included. Normal files always match; the mask admits hidden files
// (kAttributeHidden), system files (kAttributeSystem) and folders (kAttributeDirectory), and an
// entry is listed only when every one of those attributes it has is admitted. A missing folder
// lists nothing and is not an error.
class FileListing {
 public:
  FileListing();
  ~FileListing();
  FileListing(const FileListing&) = delete;
  FileListing& operator=(const FileListing&) = delete;

  // Starts a new listing, ending any earlier one, and gives its first name.
  ListResult ListFirst(std::string_view pattern, unsigned attribute_mask);
  // Gives the next name of the current listing.
  ListResult ListNext();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A file that the delete leaves on purpose. message() gives an English line, for logs.
enum class DeletionRefusal {
  kWineFollowsLink = 1,  // a symbolic link, where Wine would delete the file it points to
};
inline const char* ReasonCategoryName(DeletionRefusal) { return "kestrova.deletion"; }
inline std::string ReasonMessage(DeletionRefusal) {
  return "a symbolic link, which Wine would delete the target of";
}

// A file that a pattern delete could not delete, and the system's reason (or a
// DeletionRefusal).
struct RefusedFile {
  std::string path;  // the pattern's folder and the file's name
  std::error_code error;
};

// What a pattern delete could not do: the files it could not delete, in the order it tried
// them; `error` says why the folder could not be read (to its end), when it could not.
struct DeleteReport {
  std::vector<RefusedFile> refused;
  std::error_code error;
};

// A pattern delete in two steps: the matching files are picked in one pass over the folder,
// then deleted. Every file of the pattern's folder whose long name matches (the rules of
// FileListing) is picked, hidden and system files included, and never a folder; a symbolic
// link is removed, never what it points to (where the system can only reach the target, the
// link is left and reported). A pattern without a name pattern picks nothing, and its error is
// std::errc::invalid_argument.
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
