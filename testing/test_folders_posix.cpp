// Test folders on Linux.
#include "testing/test_folders.h"

#include <sys/xattr.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <utility>

#include "platform/files/folder.h"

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

TestFolder::TestFolder(fs::path path) : path_(std::move(path)) {
  if (path_.empty()) {
    path_ = UniqueTempFolder("kestrova-test");
  } else {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
}

TestFolder::~TestFolder() {
  RestoreFolderRights(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TestFolder::Text(std::string_view relative) const {
  std::string text = (path_ / relative).string();
  if (text.back() != '/' && relative.empty()) text += '/';
  return text;
}

FolderPath TestFolder::Folder(std::string_view relative) const {
  std::string host = Text(relative);
  if (host.back() != '/') host += '/';
  return {std::move(host)};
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
