// Listing a folder's entries by wildcard pattern and attribute mask, one listing at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_attributes.h"

namespace kestrova {

// One name of a listing; `name` is empty when the listing is exhausted or failed.
struct ListResult {
  std::string name;
  std::error_code error;
};

// A folder listing, like the shell's find-first / find-next pair.
//
// A pattern is a folder as the host opens it (FolderPath::host) followed by a name pattern with
// the wildcards `*` and `?` (nothing else is special, and letter case does not matter),
// matched against the long name only. A pattern that ends in its separator lists every entry
// of the folder, its own "." and ".." included. Normal files always match; the mask admits hidden files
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

}  // namespace kestrova
