// Real temporary folders for tests, and the backslash text that the platform layer takes for
// a path inside them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::testing {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. On Linux it also makes the process's Wine prefix (WINEPREFIX) a throwaway one
// in which drive Z: is the root of the file system, as in a stock prefix.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The backslash text of `relative` inside the folder, with a trailing backslash when
  // `relative` is empty or ends with '/': "Z:\tmp\kestrova-1\Winks3\" on Linux,
  // "C:\users\me\Temp\kestrova-1\Winks3\" on Windows.
  std::string Text(std::string_view relative = {}) const;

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

}  // namespace kestrova::testing
