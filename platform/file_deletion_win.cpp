// The Windows pattern delete: the matching files are picked in one walk, then DeleteFileW
// takes each, a read-only one after its read-only attribute is cleared.
#include "platform/file_deletion.h"

#include <vector>

#include "platform/folder_search_win.h"
#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

// The attributes that SetFileAttributesW takes back; the others are the system's own.
constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

struct Doomed {
  // UTF-16 as listed: a name that is not valid UTF-16 would not survive a trip through UTF-8.
  std::wstring name;
  DWORD attributes;
};

// Deletes one file; false with the system's error left in GetLastError().
bool DeleteOne(const std::wstring& path, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return DeleteFileW(path.c_str());
  // The user agreed to lose every Wink, and a read-only one is as much a Wink (Linux's unlink
  // ignores file modes too). If it still will not go, it is left as it was found.
  const DWORD kept = attributes & kSettableAttributes;
  const DWORD cleared = kept & ~FILE_ATTRIBUTE_READONLY;
  SetFileAttributesW(path.c_str(), cleared == 0 ? FILE_ATTRIBUTE_NORMAL : cleared);
  if (DeleteFileW(path.c_str())) return true;
  const DWORD error = GetLastError();
  SetFileAttributesW(path.c_str(), kept);
  SetLastError(error);
  return false;
}

}  // namespace

struct PatternDeletion::State {
  std::string folder;
  std::vector<Doomed> files;
  DeleteReport report;
};

PatternDeletion::PatternDeletion(std::string_view pattern) : state_(std::make_unique<State>()) {
  DeleteReport& report = state_->report;
  // A bare folder path would list every entry; deleting a whole folder's files is never what
  // a caller that left out the name pattern meant.
  if (SplitPattern(pattern).name_pattern.empty()) {
    report.listing_error = std::error_code(ERROR_INVALID_NAME, std::system_category());
    return;
  }
  FolderSearch search;
  if ((report.listing_error = search.Open(pattern))) return;
  // The names are gathered first so that the deletions cannot disturb the walk.
  WIN32_FIND_DATAW entry;
  while (search.Next(entry, report.listing_error)) {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      state_->files.push_back({entry.cFileName, entry.dwFileAttributes});
    }
  }
  state_->folder = search.folder();
}

PatternDeletion::~PatternDeletion() = default;

DeleteReport PatternDeletion::Run() {
  DeleteReport report = state_->report;
  const std::wstring folder = Widen(state_->folder);
  for (const Doomed& file : state_->files) {
    // Hidden and system files go like any other.
    if (DeleteOne(folder + file.name, file.attributes)) {
      ++report.deleted;
      continue;
    }
    const DWORD code = GetLastError();
    // A file that someone else deleted first is gone anyway (a folder gone too: every path
    // below it is missing).
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) continue;
    if (report.failed++ == 0) {
      report.first_failed_path = state_->folder + Narrow(file.name);
      report.first_error = std::error_code(static_cast<int>(code), std::system_category());
    }
  }
  state_->files.clear();
  return report;
}

}  // namespace kestrova
