// The folder gate for tests, through fanotify's open permission events.
#include "testing/folder_open_gate_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace kestrova::testing {

FolderOpenGate::FolderOpenGate(const std::filesystem::path& folder,
                               std::function<bool(int)> on_open)
    : on_open_(std::move(on_open)) {
  fanotify_ = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  if (fanotify_ < 0) return;
  if (fanotify_mark(fanotify_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD,
                    folder.c_str()) != 0) {
    close(fanotify_);
    fanotify_ = -1;
    return;
  }
  stop_ = eventfd(0, EFD_CLOEXEC);
  server_ = std::thread([this] { Serve(); });
}

FolderOpenGate::~FolderOpenGate() {
  if (fanotify_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
  server_.join();
  close(stop_);
  close(fanotify_);  // any open still waiting is let through
}

void FolderOpenGate::Serve() {
  int opens = 0;
  for (;;) {
    pollfd fds[] = {{fanotify_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) return;
    alignas(fanotify_event_metadata) char buffer[4096];
    const ssize_t length = read(fanotify_, buffer, sizeof buffer);
    if (length <= 0) continue;
    auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
    for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      if (event->fd < 0) continue;
      const bool allowed = on_open_(opens++);
      const fanotify_response response{event->fd, allowed ? FAN_ALLOW : std::uint32_t{FAN_DENY}};
      [[maybe_unused]] const ssize_t answered = write(fanotify_, &response, sizeof response);
      close(event->fd);
    }
  }
}

}  // namespace kestrova::testing
