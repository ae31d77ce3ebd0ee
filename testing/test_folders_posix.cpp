// Test folders on Linux, inside a throwaway Wine prefix whose drive Z: is the root.
#include "testing/test_folders.h"

#include <sys/xattr.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/file_attributes.h"

namespace kestrova::testing {
namespace fs = std::filesystem;
namespace {

fs::path UniqueTempFolder(std::string_view stem) {
  std::random_device random;
  for (;;) {
    fs::path candidate = fs::temp_directory_path() /
                         (std::string(stem) + "-" + std::to_string(random() % 100000000));
    if (fs::create_directory(candidate)) return candidate;
  }
}

// One prefix for the whole test program: dosdevices/z: points at "/". Its path lives on the
// heap and is never destroyed, so the exit handler still finds it after static destructors.
const fs::path* test_prefix = nullptr;

void RemoveTestPrefix() {
  std::error_code ignored;
  fs::remove_all(*test_prefix, ignored);
}

void EnsureTestPrefix() {
  if (test_prefix != nullptr) return;
  const fs::path made = UniqueTempFolder("kestrova-prefix");
  fs::create_directories(made / "dosdevices");
  fs::create_directories(made / "drive_c");
  fs::create_directory_symlink("/", made / "dosdevices" / "z:");
  fs::create_directory_symlink("../drive_c", made / "dosdevices" / "c:");
  setenv("WINEPREFIX", made.c_str(), 1);
  test_prefix = new fs::path(made);
  std::atexit(RemoveTestPrefix);
}

// Gives the owner full rights on every folder below `root`, so that a test that took them
// away does not leave its folder behind.
void RestoreFolderRights(const fs::path& root) {
  std::error_code error;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    error.clear();
  }
}

}  // namespace

TestFolder::TestFolder() {
  EnsureTestPrefix();
  path_ = UniqueTempFolder("kestrova-test");
}

TestFolder::~TestFolder() {
  RestoreFolderRights(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TestFolder::Text(std::string_view relative) const {
  std::string text = "Z:" + (path_ / relative).string();
  if (relative.empty()) text += '/';
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

void TestFolder::WriteFile(std::string_view relative, std::string_view contents) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << contents;
}

void TestFolder::MakeFolder(std::string_view relative) const {
  fs::create_directories(path_ / relative);
}

bool TestFolder::Exists(std::string_view relative) const {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path_ / relative, ignored));
}

bool TestFolder::SetAttributes(std::string_view relative, unsigned attributes) const {
  // Wine writes the DOS attributes as text such as "0x6".
  char value[16];
  std::snprintf(value, sizeof value, "0x%x", attributes);
  return setxattr((path_ / relative).c_str(), "user.DOSATTRIB", value,
                  std::char_traits<char>::length(value), 0) == 0;
}

}  // namespace kestrova::testing
