// The Windows folder listing: the shell's find-first / find-next over every entry, filtered by
// our own wildcard match on the long name and by attributes.
#include "platform/file_listing.h"

#include "platform/folder_search_win.h"
#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

constexpr DWORD kMaskedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
static_assert(kAttributeHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(kAttributeSystem == FILE_ATTRIBUTE_SYSTEM);
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);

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

struct FileListing::State {
  FolderSearch search;
  DWORD mask = 0;
};

FileListing::FileListing() : state_(std::make_unique<State>()) {}
FileListing::~FileListing() = default;

ListResult FileListing::ListFirst(std::string_view pattern, unsigned attribute_mask) {
  state_->mask = attribute_mask;
  if (std::error_code error = state_->search.Open(pattern)) return {std::string(), error};
  return ListNext();
}

ListResult FileListing::ListNext() {
  WIN32_FIND_DATAW entry;
  std::error_code error;
  while (state_->search.Next(entry, error)) {
    // Listed only when each of its hidden, system and folder attributes is admitted.
    if ((entry.dwFileAttributes & kMaskedAttributes & ~state_->mask) == 0) {
      return {Narrow(entry.cFileName), {}};
    }
  }
  return {std::string(), error};
}

}  // namespace kestrova
