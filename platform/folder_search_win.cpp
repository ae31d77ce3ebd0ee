// The walk over one folder's entries that the Windows listing and deletion share: the
// shell's find-first / find-next over every entry, matched by our own wildcard on the long name.
#include "platform/folder_search_win.h"

#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

std::error_code ErrorOf(DWORD code) {
  return std::error_code(static_cast<int>(code), std::system_category());
}

}  // namespace

std::error_code FolderSearch::Open(std::string_view pattern) {
  Close();
  error_.clear();
  const PatternParts parts = SplitPattern(pattern);
  folder_ = parts.folder;
  name_pattern_ = parts.name_pattern;
  // The system is asked for every entry and the names are matched here, on the long name:
  // its own matching also tries each file's 8.3 alias, so "*.dat" would take "x.data" through
  // "X~1.DAT", and it gives '<', '>' and '"' meanings of their own.
  const std::wstring query = Widen(folder_) + L"*";
  handle_ = FindFirstFileW(query.c_str(), &entry_);
  if (handle_ != INVALID_HANDLE_VALUE) {
    has_pending_ = true;
    return {};
  }
  const DWORD code = GetLastError();
  // No folder of that name: it is missing, or a file stands where a folder of the path would
  // be (Windows says ERROR_DIRECTORY or ERROR_PATH_NOT_FOUND, Wine ERROR_INVALID_NAME).
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY ||
      code == ERROR_INVALID_NAME) {
    return {};
  }
  return ErrorOf(code);
}

const WIN32_FIND_DATAW* FolderSearch::Next() {
  while (Advance()) {
    if (name_pattern_.empty() || WildcardMatch(name_pattern_, Narrow(entry_.cFileName))) {
      return &entry_;
    }
  }
  return nullptr;
}

bool FolderSearch::Advance() {
  if (handle_ == INVALID_HANDLE_VALUE) return false;
  if (has_pending_) {
    has_pending_ = false;
    return true;
  }
  if (FindNextFileW(handle_, &entry_)) return true;
  const DWORD code = GetLastError();
  if (code != ERROR_NO_MORE_FILES) error_ = ErrorOf(code);
  Close();
  return false;
}

void FolderSearch::Close() {
  if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  handle_ = INVALID_HANDLE_VALUE;
  has_pending_ = false;
}

}  // namespace kestrova
