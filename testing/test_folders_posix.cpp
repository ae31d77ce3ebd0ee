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

// One prefix for the whole test program: dosdevices/z: points at "/".
void EnsureTestPrefix() {
  static const fs::path prefix = [] {
    fs::path made = UniqueTempFolder("kestrova-prefix");
    fs::create_directories(made / "dosdevices");
    fs::create_directories(made / "drive_c");
    fs::create_directory_symlink("/", made / "dosdevices" / "z:");
    fs::create_directory_symlink("../drive_c", made / "dosdevices" / "c:");
    setenv("WINEPREFIX", made.c_str(), 1);
    std::atexit([] { std::error_code ignored; fs::remove_all(prefix, ignored); });
    return made;
  }();
}

}  // namespace

TestFolder::TestFolder() {
  EnsureTestPrefix();
  path_ = UniqueTempFolder("kestrova-test");
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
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
