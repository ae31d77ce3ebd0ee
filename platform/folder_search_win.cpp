// Walking a folder with FindFirstFileW / FindNextFileW and our own wildcard matching.
#include "platform/folder_search_win.h"

#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

}  // namespace

PatternParts SplitPattern(std::string_view pattern) {
  const size_t cut = pattern.find_last_of("\\/");
  if (cut == std::string_view::npos) return {std::string(), std::string(pattern)};
  return {std::string(pattern.substr(0, cut + 1)), std::string(pattern.substr(cut + 1))};
}

std::error_code FolderSearch::Open(std::string_view pattern) {
  Close();
  parts_ = SplitPattern(pattern);
  // The system is asked for every entry and the names are matched here, on the long name:
  // its own matching also tries each file's 8.3 alias, so "*.dat" would take "x.data" through
  // "X~1.DAT", and it gives '<', '>' and '"' meanings of their own.
  const std::wstring query = Widen(parts_.folder) + L"*";
  handle_ = FindFirstFileW(query.c_str(), &pending_);
  if (handle_ != INVALID_HANDLE_VALUE) {
    has_pending_ = true;
    return {};
  }
  const DWORD code = GetLastError();
  // No folder of that name: missing, or a file stands where the folder would be.
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY) {
    return {};
  }
  return std::error_code(static_cast<int>(code), std::system_category());
}

bool FolderSearch::Next(WIN32_FIND_DATAW& entry, std::error_code& error) {
  error.clear();
  while (Advance(entry, error)) {
    if (parts_.names.empty() || WildcardMatch(parts_.names, Narrow(entry.cFileName))) {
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
