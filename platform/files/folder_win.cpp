// Folders on Windows: the path is the folder, found with the shell's find-first / find-next
// walk over every entry, matched by our own wildcard on the long name; the listing filters it
// by attributes and the pattern delete takes each file with DeleteFileW.
#include "platform/files/folder.h"

#include <windows.h>

#include <cwchar>
#include <utility>

#include "platform/text/file_names.h"
#include "platform/text/wide_text_win.h"

namespace kestrova {
namespace {

std::error_code ErrorOf(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

// The walk over one folder's entries whose long names match a name pattern.
class FolderSearch {
 public:
  FolderSearch() = default;
  ~FolderSearch() { Close(); }
  FolderSearch(const FolderSearch&) = delete;
  FolderSearch& operator=(const FolderSearch&) = delete;

  // Starts a walk over the entries of `pattern`'s folder that its name pattern matches; a
  // missing folder is an empty walk, not an error.
  std::error_code Open(std::string_view pattern) {
    Close();
    const PatternParts parts = SplitPattern(pattern);
    folder_ = parts.folder;
    name_pattern_ = parts.name_pattern;
    // The system is asked for every entry and the names are matched here, on the long name:
    // its own matching also tries each file's 8.3 alias, so "*.dat" would take "x.data"
    // through "X~1.DAT", and it gives '<', '>' and '"' meanings of their own.
    const std::wstring query = Widen(folder_) + L"*";
    handle_ = FindFirstFileW(query.c_str(), &entry_);
    if (handle_ != INVALID_HANDLE_VALUE) {
      has_pending_ = true;
      return {};
    }
    const DWORD code = GetLastError();
    // No folder of that name: it is missing, or a file stands where a folder of the path
    // would be (Windows says ERROR_DIRECTORY or ERROR_PATH_NOT_FOUND, Wine ERROR_INVALID_NAME).
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_DIRECTORY ||
        code == ERROR_INVALID_NAME) {
      return {};
    }
    return ErrorOf(code);
  }

  // The next matching entry (valid until the next call); none at the end, or with why the
  // walk ended early.
  struct Entry {
    const WIN32_FIND_DATAW* entry = nullptr;
    std::error_code error;
  };
  Entry Next() {
    for (;;) {
      if (handle_ == INVALID_HANDLE_VALUE) return {};
      if (has_pending_) {
        has_pending_ = false;
      } else if (!FindNextFileW(handle_, &entry_)) {
        const DWORD code = GetLastError();
        Close();
        return {nullptr, code == ERROR_NO_MORE_FILES ? std::error_code() : ErrorOf(code)};
      }
      if (name_pattern_.empty() || WildcardMatch(name_pattern_, Narrow(entry_.cFileName))) {
        return {&entry_, {}};
      }
    }
  }

  const std::string& folder() const { return folder_; }

 private:
  void Close() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    has_pending_ = false;
  }

  std::string folder_;
  std::string name_pattern_;  // empty: every entry
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool has_pending_ = false;  // entry_ is the one FindFirstFileW gave, still to be looked at
  WIN32_FIND_DATAW entry_ = {};
};

constexpr DWORD kMaskedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
static_assert(kAttributeHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(kAttributeSystem == FILE_ATTRIBUTE_SYSTEM);
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);

}  // namespace

FolderPath FolderIn(const std::string& /*place*/, std::string_view windows_path) {
  return {std::string(windows_path)};
}

FolderPath SubFolder(const FolderPath& folder, std::string_view name) {
  // The folder as the disk spells it, as the user will see it named: the system finds it
  // whatever the letter case of `name`. A match through an 8.3 alias is another entry.
  std::string host = folder.host + std::string(name);
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Widen(host).c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    if (_wcsicmp(entry.cFileName, Widen(name).c_str()) == 0) {
      host = folder.host + Narrow(entry.cFileName);
    }
  }
  return {host + '\\'};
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
  for (;;) {
    const FolderSearch::Entry next = state_->search.Next();
    if (next.entry == nullptr) return {std::string(), next.error};
    // Listed only when each of its hidden, system and folder attributes is admitted.
    if ((next.entry->dwFileAttributes & kMaskedAttributes & ~state_->mask) == 0) {
      return {Narrow(next.entry->cFileName), {}};
    }
  }
}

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
  std::error_code error;
};

PatternDeletion::PatternDeletion(std::string_view pattern) : state_(std::make_unique<State>()) {
  // A bare folder path would list every entry; deleting a whole folder's files is never what
  // a caller that left out the name pattern meant.
  if (SplitPattern(pattern).name_pattern.empty()) {
    state_->error = std::make_error_code(std::errc::invalid_argument);
    return;
  }
  FolderSearch search;
  if ((state_->error = search.Open(pattern))) return;
  // The names are gathered first so that the deletions cannot disturb the walk.
  for (;;) {
    const FolderSearch::Entry next = search.Next();
    if (next.entry == nullptr) {
      state_->error = next.error;
      break;
    }
    if ((next.entry->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      state_->files.push_back({next.entry->cFileName, next.entry->dwFileAttributes});
    }
  }
  state_->folder = search.folder();
}

PatternDeletion::~PatternDeletion() = default;

DeleteReport PatternDeletion::Run() {
  DeleteReport report{{}, state_->error};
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
    if (error) report.refused.push_back({state_->folder + Narrow(file.name), error});
  }
  state_->files.clear();
  return report;
}

}  // namespace kestrova
