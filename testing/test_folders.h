// Real temporary folders for tests, and the paths that the file services take for the files
// inside them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder.h"

namespace kestrova::testing {

// A fresh folder, removed with everything in it when the object goes: `path` (made anew, with
// the folders above it), or when none is given one under the system's temporary folder.
class TestFolder {
 public:
  explicit TestFolder(std::filesystem::path path = {});
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // `relative` inside the folder as the file services take it, with a trailing separator when
  // `relative` is empty or ends with '/': "/tmp/kestrova-1/Winks3/" on Linux,
  // "C:\users\me\Temp\kestrova-1\Winks3\" on Windows.
  std::string Text(std::string_view relative = {}) const;

  // The folder `relative` (empty: the test folder itself) as the file services open it.
  FolderPath Folder(std::string_view relative = {}) const;

  // Creates a file (and the folders above it) holding `contents`.
  void WriteFile(std::string_view relative, std::string_view contents = "x") const;
  void MakeFolder(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

  // Marks a file hidden or system the way the platform keeps it (Wine's user.DOSATTRIB
  // extended attribute on Linux, the file attributes on Windows). False when the file system
  // refuses; a test should then skip, not pass.
  bool SetAttributes(std::string_view relative, unsigned attributes) const;

 private:
  std::filesystem::path path_;
};

// Every name that a listing of `pattern` with `attribute_mask` yields, sorted (the order of a
// folder's entries is the file system's). A listing error fails the calling test.
std::vector<std::string> ListAll(std::string_view pattern, unsigned attribute_mask);

// Whether a pattern delete could do everything it tried, and what it could not, in a line for
// a failed expectation.
bool NothingFailed(const DeleteReport& report);
std::string Described(const DeleteReport& report);

}  // namespace kestrova::testing
