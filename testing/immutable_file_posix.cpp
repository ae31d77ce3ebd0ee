// Immutable files for tests, through the file system's inode flags.
#include "testing/immutable_file_posix.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kestrova::testing {
namespace {

bool ChangeImmutable(const std::filesystem::path& file, bool immutable) {
  // O_NONBLOCK: a FIFO named like a Wink must not hang the open.
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(fd);
  return done;
}

}  // namespace

ImmutableFile::ImmutableFile(const std::filesystem::path& file)
    : path_(file), set_(ChangeImmutable(file, true)) {}

ImmutableFile::~ImmutableFile() {
  if (set_) ChangeImmutable(path_, false);
}

}  // namespace kestrova::testing
