// A walk over one folder's entries whose long names match a wildcard pattern: the common
// ground of the Windows listing and deletion. Windows sources only.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

namespace kestrova {

class FolderSearch {
 public:
  FolderSearch() = default;
  ~FolderSearch() { Close(); }
  FolderSearch(const FolderSearch&) = delete;
  FolderSearch& operator=(const FolderSearch&) = delete;

  // Starts a walk over the entries of `pattern`'s folder that its name pattern matches; a
  // missing folder is an empty walk, not an error.
  std::error_code Open(std::string_view pattern);
  // The next matching entry, or nullptr at the end; valid until the next call.
  const WIN32_FIND_DATAW* Next();
  // Why the walk ended early; clear while it has not.
  const std::error_code& error() const { return error_; }
  void Close();

  const std::string& folder() const { return folder_; }

 private:
  bool Advance();

  std::string folder_;
  std::string name_pattern_;  // empty: every entry
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool has_pending_ = false;  // entry_ is the one FindFirstFileW gave, still to be looked at
  WIN32_FIND_DATAW entry_ = {};
  std::error_code error_;
};

}  // namespace kestrova
