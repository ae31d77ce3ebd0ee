// For tests: a hand on every open of one folder, to change the folder between two reads of it
// or to refuse a read, at a point that no timing decides.
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace kestrova::testing {

// While the object lives, each open of `folder` waits until `on_open` has run for it; when
// `on_open` returns false that open is refused (the opener sees EPERM). `on_open` is given the
// number of the open, from 0, and runs on a thread of its own. Through fanotify's permission
// events: set() is false where the process may not use them (they need CAP_SYS_ADMIN); a test
// should then skip, not pass.
class FolderOpenGate {
 public:
  FolderOpenGate(const std::filesystem::path& folder, std::function<bool(int)> on_open);
  ~FolderOpenGate();
  FolderOpenGate(const FolderOpenGate&) = delete;
  FolderOpenGate& operator=(const FolderOpenGate&) = delete;

  bool set() const { return fanotify_ >= 0; }

 private:
  void Serve();

  std::function<bool(int)> on_open_;
  int fanotify_ = -1;
  int stop_ = -1;  // an eventfd that ends Serve
  std::thread server_;
};

}  // namespace kestrova::testing
