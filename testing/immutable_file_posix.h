// For tests: a file that nobody, root included, can delete or rename for one scope.
#pragma once

#include <filesystem>

namespace kestrova::testing {

// Sets the file system's immutable flag (chattr +i) on a file for the object's life and clears
// it afterwards, so that the test folder can still go. set() is false when the process or the
// file system cannot (it needs root and a file system that keeps the flag); a test should then
// skip, not pass.
class ImmutableFile {
 public:
  explicit ImmutableFile(const std::filesystem::path& file);
  ~ImmutableFile();
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;

  bool set() const { return set_; }

 private:
  std::filesystem::path path_;
  bool set_ = false;
};

}  // namespace kestrova::testing
