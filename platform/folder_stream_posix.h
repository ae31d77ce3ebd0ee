// Reading the folder that a listing pattern names, entry by entry, for the listing and the
// pattern delete on Linux.
#pragma once

#include <dirent.h>

#include <string>
#include <string_view>
#include <system_error>

namespace kestrova {

// An open folder, read lazily with readdir.
class FolderStream {
 public:
  FolderStream() = default;
  ~FolderStream();
  FolderStream(FolderStream&& other) noexcept;
  FolderStream& operator=(FolderStream&& other) noexcept;

  // Opens the real folder `host_folder`, following symbolic links on the way and in its own
  // place. A folder that does not exist (or a component that is a file, or a dangling link)
  // leaves the stream closed without an error.
  std::error_code Open(std::string_view host_folder);

  bool is_open() const { return dir_ != nullptr; }
  int fd() const { return ::dirfd(dir_); }
  // The folder's real path, ending with '/'.
  const std::string& host_path() const { return host_path_; }

  // The next entry other than "." and ".."; nullptr at the end.
  const dirent* Next();
  // Why the folder could not be read to its end; clear while it could.
  const std::error_code& error() const { return error_; }

 private:
  DIR* dir_ = nullptr;
  std::string host_path_;
  std::error_code error_;
};

enum class EntryKind { kFile, kFolder, kGone };

// Whether an entry is a folder, taking a symbolic link for what it points to (a dangling one
// is a file). Costs a stat only when readdir does not say the type, or for a link. kGone when
// the entry has vanished since it was read.
EntryKind KindOf(int folder_fd, const dirent& entry);

}  // namespace kestrova
