// The Windows pattern delete: the matching files are picked in one walk, then DeleteFileW
// takes each, a read-only one after its read-only attribute is cleared.
#include "platform/file_deletion.h"

#include <cwchar>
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

// Wine (8 at least) lists a symbolic link to a file as a plain file, and deletes the file it
// points to instead of the link, through DeleteFileW and through a handle opened on the link
// itself alike. Only the link's final path gives it away. Windows removes the link itself, so
// the check is made under Wine only.
class WineFileLinks {
 public:
  explicit WineFileLinks(const std::wstring& folder) {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll || !GetProcAddress(ntdll, "wine_get_version")) return;
    final_path_ = reinterpret_cast<FinalPathFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
    if (final_path_) folder_ = FinalPath(folder);
  }

  // True when `name` in the folder is a link to a file elsewhere.
  bool IsLink(const std::wstring& name) const {
    if (folder_.empty()) return false;
    const std::wstring final_path = FinalPath(folder_ + L"\\" + name);
    return !final_path.empty() &&
           _wcsicmp(final_path.c_str(), (folder_ + L"\\" + name).c_str()) != 0;
  }

 private:
  using FinalPathFunction = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);

  // The path with every link on the way resolved, without a trailing backslash; empty when
  // it cannot be opened.
  std::wstring FinalPath(const std::wstring& path) const {
    const HANDLE handle =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::wstring text(MAX_PATH, L'\0');
    DWORD length = final_path_(handle, text.data(), static_cast<DWORD>(text.size()), 0);
    if (length >= text.size()) {
      text.resize(length);
      length = final_path_(handle, text.data(), static_cast<DWORD>(text.size()), 0);
    }
    CloseHandle(handle);
    text.resize(length < text.size() ? length : 0);
    while (!text.empty() && text.back() == L'\\') text.pop_back();
    return text;
  }

  FinalPathFunction final_path_ = nullptr;
  std::wstring folder_;  // final path; empty when no check is made
};

struct Doomed {
  // UTF-16 as listed: a name that is not valid UTF-16 would not survive a trip through UTF-8.
  std::wstring name;
  DWORD attributes;
};

std::error_code ErrorOf(DWORD code) {
  return std::error_code(static_cast<int>(code), std::system_category());
}

// Deletes one file; the system's reason when it will not go.
std::error_code DeleteOne(const std::wstring& path, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) {
    return DeleteFileW(path.c_str()) ? std::error_code() : ErrorOf(GetLastError());
  }
  // The user agreed to lose every Wink, and a read-only one is as much a Wink (Linux's unlink
  // ignores file modes too). If it still will not go, it is left as it was found.
  const DWORD kept = attributes & kSettableAttributes;
  const DWORD cleared = kept & ~FILE_ATTRIBUTE_READONLY;
  SetFileAttributesW(path.c_str(), cleared == 0 ? FILE_ATTRIBUTE_NORMAL : cleared);
  if (DeleteFileW(path.c_str())) return {};
  const std::error_code error = ErrorOf(GetLastError());
  SetFileAttributesW(path.c_str(), kept);
  return error;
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
    report.error = std::error_code(ERROR_INVALID_NAME, std::system_category());
    return;
  }
  FolderSearch search;
  if ((report.error = search.Open(pattern))) return;
  // The names are gathered first so that the deletions cannot disturb the walk.
  while (const WIN32_FIND_DATAW* entry = search.Next()) {
    if ((entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      state_->files.push_back({entry->cFileName, entry->dwFileAttributes});
    }
  }
  report.error = search.error();
  state_->folder = search.folder();
}

PatternDeletion::~PatternDeletion() = default;

DeleteReport PatternDeletion::Run() {
  DeleteReport report = state_->report;
  const std::wstring folder = Widen(state_->folder);
  const WineFileLinks wine_links(folder);
  for (const Doomed& file : state_->files) {
    std::error_code error;
    if (wine_links.IsLink(file.name)) {
      error = DeletionRefusal::kWineFollowsLink;  // left, and reported
    } else {
      error = DeleteOne(folder + file.name, file.attributes);  // hidden and system alike
      // A file that someone else deleted first is gone anyway (a folder gone too: every path
      // below it is missing).
      if (error.value() == ERROR_FILE_NOT_FOUND || error.value() == ERROR_PATH_NOT_FOUND) continue;
    }
    if (!error) continue;
    if (!report.error) {
      report.failed_path = state_->folder + Narrow(file.name);
      report.error = error;
    }
  }
  state_->files.clear();
  return report;
}

}  // namespace kestrova
