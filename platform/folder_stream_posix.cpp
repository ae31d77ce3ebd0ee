// Opening and reading a pattern's folder on Linux.
#include "platform/folder_stream_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "platform/dos_attrib_posix.h"
#include "platform/wine_drives_posix.h"

namespace kestrova {
namespace {

constexpr char kDosAttribName[] = "user.DOSATTRIB";

std::error_code LastError() { return {errno, std::generic_category()}; }

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

FolderStream::~FolderStream() {
  if (dir_ != nullptr) ::closedir(dir_);
}

FolderStream::FolderStream(FolderStream&& other) noexcept
    : dir_(std::exchange(other.dir_, nullptr)), host_path_(std::move(other.host_path_)) {}

FolderStream& FolderStream::operator=(FolderStream&& other) noexcept {
  if (this != &other) {
    if (dir_ != nullptr) ::closedir(dir_);
    dir_ = std::exchange(other.dir_, nullptr);
    host_path_ = std::move(other.host_path_);
  }
  return *this;
}

FolderStream FolderStream::Open(std::string_view folder_text, std::error_code& error) {
  error.clear();
  FolderStream stream;
  std::optional<std::string> host = HostPath(folder_text);
  if (!host) return stream;

  // A symbolic link in the folder's place is followed, as Windows follows a junction: the
  // Winks may have been moved to another disk and linked back.
  const int fd = ::open(host->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // No such folder, or a file (or a link to nothing) where the folder should be: the folder
    // the pattern names is not there.
    if (errno != ENOENT && errno != ENOTDIR) error = LastError();
    return stream;
  }
  stream.dir_ = ::fdopendir(fd);
  if (stream.dir_ == nullptr) {
    error = LastError();
    ::close(fd);
    return stream;
  }
  if (host->back() != '/') *host += '/';
  stream.host_path_ = std::move(*host);
  return stream;
}

const dirent* FolderStream::Next(std::error_code& error) {
  error.clear();
  if (dir_ == nullptr) return nullptr;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir_);
    if (entry == nullptr) {
      if (errno != 0) error = LastError();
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

unsigned DosAttributes(const std::string& path) {
  // Wine writes a few ASCII characters; Samba may add binary data after them.
  char value[64];
  ssize_t length = ::getxattr(path.c_str(), kDosAttribName, value, sizeof value);
  if (length >= 0) return ParseDosAttrib(std::string_view(value, static_cast<std::size_t>(length)));
  if (errno != ERANGE) return 0;
  const ssize_t size = ::getxattr(path.c_str(), kDosAttribName, nullptr, 0);
  if (size <= 0) return 0;
  std::vector<char> larger(static_cast<std::size_t>(size));
  length = ::getxattr(path.c_str(), kDosAttribName, larger.data(), larger.size());
  if (length < 0) return 0;
  return ParseDosAttrib(std::string_view(larger.data(), static_cast<std::size_t>(length)));
}

}  // namespace kestrova
