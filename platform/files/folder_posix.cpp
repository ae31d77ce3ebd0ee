// Folders on Linux: drive paths mapped to the real folders of a Wine prefix, the find-first /
// find-next listing with the attributes that Wine gives files, and the pattern delete.
#include "platform/files/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/text/file_names.h"
#include "platform/wine/dos_attrib.h"
#include "platform/wine/drives.h"

namespace kestrova {

FolderPath FolderIn(const std::string& place, std::string_view windows_path) {
  return {HostPath(place, windows_path).value_or(std::string())};
}

FolderPath SubFolder(const FolderPath& folder, std::string_view name) {
  if (folder.host.empty()) return {};
  return {EntryPath(folder.host, name) + '/'};
}

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// An open folder, read lazily with readdir.
class FolderStream {
 public:
  FolderStream() = default;
  ~FolderStream() { Close(); }
  FolderStream(const FolderStream&) = delete;
  FolderStream& operator=(const FolderStream&) = delete;

  // Opens the real folder `host_folder`, following symbolic links on the way and in its own
  // place, as Windows follows a junction: the Winks may have been moved to another disk and
  // linked back. A folder that does not exist (or a component that is a file, or a dangling
  // link) leaves the stream closed without an error.
  std::error_code Open(std::string_view host_folder) {
    std::string host(host_folder);
    const int fd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      // No such folder, or a file where the folder should be: the folder is not there.
      // Anything else, a loop of links among them, is a failure to say.
      if (errno == ENOENT || errno == ENOTDIR) return {};
      return LastError();
    }
    dir_ = ::fdopendir(fd);
    if (dir_ == nullptr) {
      const std::error_code error = LastError();
      ::close(fd);
      return error;
    }
    if (host.empty() || host.back() != '/') host += '/';
    path_ = std::move(host);
    return {};
  }

  void Close() {
    if (dir_ != nullptr) ::closedir(dir_);
    dir_ = nullptr;
  }
  bool is_open() const { return dir_ != nullptr; }
  int fd() const { return ::dirfd(dir_); }
  // The folder's real path, ending with '/'.
  const std::string& path() const { return path_; }

  // The next entry other than "." and ".."; no entry at the end, or with why the folder could
  // not be read further.
  struct Entry {
    const dirent* entry = nullptr;
    std::error_code error;
  };
  Entry Next() {
    if (dir_ == nullptr) return {};
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(dir_);
      if (entry == nullptr) return {nullptr, errno != 0 ? LastError() : std::error_code()};
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") return {entry, {}};
    }
  }

 private:
  DIR* dir_ = nullptr;
  std::string path_;
};

enum class EntryKind { kFile, kFolder, kGone };

// Whether an entry is a folder, taking a symbolic link for what it points to (a dangling one
// is a file). Costs a stat only when readdir does not say the type, or for a link. kGone when
// the entry has vanished since it was read.
EntryKind KindOf(int folder_fd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR:
      return EntryKind::kFolder;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::kFile;
  }
  struct stat info;
  if (::fstatat(folder_fd, entry.d_name, &info, 0) == 0) {
    return S_ISDIR(info.st_mode) ? EntryKind::kFolder : EntryKind::kFile;
  }
  // A link whose target is missing is still an entry of its own.
  if (::fstatat(folder_fd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    return S_ISDIR(info.st_mode) ? EntryKind::kFolder : EntryKind::kFile;
  }
  return EntryKind::kGone;
}

// An empty name pattern (the pattern ended in a separator) takes every entry.
bool NameMatches(std::string_view pattern, std::string_view name) {
  return pattern.empty() || WildcardMatch(pattern, name);
}

}  // namespace

struct FileListing::State {
  FolderStream folder;
  std::string name_pattern;
  unsigned mask = 0;
  int dot_entries_left = 0;  // "." and ".." come first, before what readdir gives

  bool Admits(const dirent& entry) const;
  ListResult Next();
};

// Counting a big folder with hidden and system files admitted reads each entry's name and
// type from readdir and nothing more; a stat only for links and file systems that give no
// type, and Wine's attribute text (a leading dot or user.DOSATTRIB bit 0x2 makes a file hidden,
// bit 0x4 a system file) only when the mask leaves out something it could reveal.
bool FileListing::State::Admits(const dirent& entry) const {
  if (!NameMatches(name_pattern, entry.d_name)) return false;
  const EntryKind kind = KindOf(folder.fd(), entry);
  if (kind == EntryKind::kGone) return false;
  if (kind == EntryKind::kFolder && !(mask & kAttributeDirectory)) return false;

  const bool admits_hidden = (mask & kAttributeHidden) != 0;
  const bool admits_system = (mask & kAttributeSystem) != 0;
  if (admits_hidden && admits_system) return true;
  if (entry.d_name[0] == '.' && !admits_hidden) return false;
  const unsigned attributes = DosAttributes(folder.path() + entry.d_name);
  if ((attributes & kAttributeHidden) && !admits_hidden) return false;
  if ((attributes & kAttributeSystem) && !admits_system) return false;
  return true;
}

ListResult FileListing::State::Next() {
  while (dot_entries_left > 0) {
    const char* name = dot_entries_left-- == 2 ? "." : "..";
    // The folder's own entries are folders, neither hidden nor system.
    if ((mask & kAttributeDirectory) && NameMatches(name_pattern, name)) return {name, {}};
  }
  for (;;) {
    const FolderStream::Entry next = folder.Next();
    if (next.entry == nullptr) {
      folder.Close();  // exhausted or failed: let the folder go now
      return {{}, next.error};
    }
    if (Admits(*next.entry)) return {next.entry->d_name, {}};
  }
}

FileListing::FileListing() : state_(std::make_unique<State>()) {}
FileListing::~FileListing() = default;

ListResult FileListing::ListFirst(std::string_view pattern, unsigned attribute_mask) {
  const PatternParts parts = SplitPattern(pattern);
  state_ = std::make_unique<State>();
  if (const std::error_code error = state_->folder.Open(parts.folder)) return {{}, error};
  if (!state_->folder.is_open()) return {};
  state_->name_pattern = parts.name_pattern;
  state_->mask = attribute_mask;
  state_->dot_entries_left = 2;
  return state_->Next();
}

ListResult FileListing::ListNext() { return state_->Next(); }

namespace {

struct Doomed {
  ino_t inode;
  std::string name;
};

}  // namespace

struct PatternDeletion::State {
  FolderStream folder;
  std::string folder_path;  // as the pattern gave it
  std::vector<Doomed> files;
  std::error_code error;
};

// One pass over the folder picks the matching files, then each is unlinked by its name
// relative to the open folder, so that a folder swapped in under the same path meanwhile is
// never touched.
PatternDeletion::PatternDeletion(std::string_view pattern) : state_(std::make_unique<State>()) {
  const PatternParts parts = SplitPattern(pattern);
  // A bare folder path would match every file in it; a delete needs a name pattern.
  if (parts.name_pattern.empty()) {
    state_->error = std::make_error_code(std::errc::invalid_argument);
    return;
  }
  if ((state_->error = state_->folder.Open(parts.folder)) || !state_->folder.is_open()) return;
  state_->folder_path = parts.folder;
  for (;;) {
    const FolderStream::Entry next = state_->folder.Next();
    if (next.entry == nullptr) {
      state_->error = next.error;
      break;
    }
    const dirent& entry = *next.entry;
    if (!WildcardMatch(parts.name_pattern, entry.d_name)) continue;
    // A link to a folder counts as a folder, as it does in a listing; any other link is a
    // file, and unlinkat removes the link itself.
    if (KindOf(state_->folder.fd(), entry) != EntryKind::kFile) continue;
    state_->files.push_back({entry.d_ino, entry.d_name});
  }
  // readdir gives a big ext4 folder in hash order, which visits the inode table at random;
  // in inode order the unlinks touch each of its blocks once, and run far faster on disk.
  std::sort(state_->files.begin(), state_->files.end(),
            [](const Doomed& a, const Doomed& b) { return a.inode < b.inode; });
}

PatternDeletion::~PatternDeletion() = default;

DeleteReport PatternDeletion::Run() {
  DeleteReport report{{}, state_->error};
  for (const Doomed& file : state_->files) {
    // Without AT_REMOVEDIR, unlinkat refuses a folder even if one has taken the file's place
    // since the folder was read. A file that someone else deleted first is gone anyway.
    if (::unlinkat(state_->folder.fd(), file.name.c_str(), 0) == 0 || errno == ENOENT) continue;
    report.refused.push_back({state_->folder_path + file.name, LastError()});
  }
  state_->files.clear();
  return report;
}

}  // namespace kestrova
