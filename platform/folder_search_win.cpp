// The walk over one folder's entries that the Windows listing and deletion share: the
// shell's find-first / find-next over every entry, matched by our own wildcard on the long name.
#include "platform/folder_search_win.h"

#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

}  // namespace

std::error_code FolderSearch::Open(std::string_view pattern) {
  Close();
  const PatternParts parts = SplitPattern(pattern);
  folder_ = parts.folder_text;
  name_pattern_ = parts.name_pattern;
  // The system is asked for every entry and the names are matched here, on the long name:
  // its own matching also tries each file's 8.3 alias, so "*.dat" would take "x.data" through
  // "X~1.DAT", and it gives '<', '>' and '"' meanings of their own.
  const std::wstring query = Widen(folder_) + L"*";
  handle_ = FindFirstFileW(query.c_str(), &pending_);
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
  SetLastError(code);
  return LastError();
}

bool FolderSearch::Next(WIN32_FIND_DATAW& entry, std::error_code& error) {
  error.clear();
  while (Advance(entry, error)) {
    if (name_pattern_.empty() || WildcardMatch(name_pattern_, Narrow(entry.cFileName))) {
      return true;
    }
  }
  return false;
}

bool FolderSearch::Advance(WIN32_FIND_DATAW& entry, std::error_code& error) {
  if (handle_ == INVALID_HANDLE_VALUE) return false;
  if (has_pending_) {
    has_pending_ = false;
    entry = pending_;
    return true;
  }
  if (FindNextFileW(handle_, &entry)) return true;
  if (GetLastError() != ERROR_NO_MORE_FILES) error = LastError();
  Close();
  return false;
}

void FolderSearch::Close() {
  if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  handle_ = INVALID_HANDLE_VALUE;
  has_pending_ = false;
}

}  // namespace kestrova
