// Opening and reading a pattern's folder on Linux.
#include "platform/folder_stream_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>


namespace kestrova {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

FolderStream::~FolderStream() {
  if (dir_ != nullptr) ::closedir(dir_);
}

FolderStream::FolderStream(FolderStream&& other) noexcept
    : dir_(std::exchange(other.dir_, nullptr)),
      host_path_(std::move(other.host_path_)),
      error_(other.error_) {}

FolderStream& FolderStream::operator=(FolderStream&& other) noexcept {
  if (this != &other) {
    if (dir_ != nullptr) ::closedir(dir_);
    dir_ = std::exchange(other.dir_, nullptr);
    host_path_ = std::move(other.host_path_);
    error_ = other.error_;
  }
  return *this;
}

std::error_code FolderStream::Open(std::string_view host_folder) {
  *this = FolderStream();
  std::string host(host_folder);
  // A symbolic link in the folder's place is followed, as Windows follows a junction: the
  // Winks may have been moved to another disk and linked back.
  const int fd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // No such folder, or a file (or a link to nothing) where the folder should be: the folder
    // is not there. Anything else, a loop of links among them, is a failure to say.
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
  host_path_ = std::move(host);
  return {};
}

const dirent* FolderStream::Next() {
  if (dir_ == nullptr) return nullptr;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir_);
    if (entry == nullptr) {
      if (errno != 0) error_ = LastError();
      return nullptr;
    }
    if (!IsDotOrDotDot(entry->d_name)) return entry;
  }
}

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

}  // namespace kestrova
