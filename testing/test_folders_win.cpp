// Test folders on Windows, under the user's temporary folder.
#include "testing/test_folders.h"

#include <windows.h>

#include <random>
#include <utility>

#include "platform/text/wide_text_win.h"

namespace kestrova::testing {
namespace fs = std::filesystem;
namespace {

fs::path TempFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  return fs::path(std::wstring(buffer, length));
}

// Read-only files and folders would stop remove_all.
void ClearAttributes(const fs::path& root) {
  std::error_code ignored;
  for (fs::recursive_directory_iterator it(root, ignored), end; it != end; it.increment(ignored)) {
    SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

}  // namespace

TestFolder::TestFolder(fs::path path) : path_(std::move(path)) {
  if (!path_.empty()) {
    ClearAttributes(path_);
    fs::remove_all(path_);
    fs::create_directories(path_);
    return;
  }
  std::random_device random;
  for (;;) {
    path_ = TempFolder() / (L"kestrova-test-" + std::to_wstring(random() % 100000000));
    if (CreateDirectoryW(path_.c_str(), nullptr)) return;
  }
}

TestFolder::~TestFolder() {
  ClearAttributes(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TestFolder::Text(std::string_view relative) const {
  fs::path full = path_ / Widen(relative);
  std::string text = Narrow(full.make_preferred().native());
  if ((relative.empty() || relative.back() == '/') && text.back() != '\\') text += '\\';
  return text;
}

FolderPath TestFolder::Folder(std::string_view relative) const {
  std::string text = Text(relative);
  if (text.back() != '\\') text += '\\';
  return FolderIn({}, std::move(text));
}

void TestFolder::WriteFile(std::string_view relative, std::string_view contents) const {
  const fs::path file = path_ / Widen(relative);
  fs::create_directories(file.parent_path());
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(handle, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
  CloseHandle(handle);
}

void TestFolder::MakeFolder(std::string_view relative) const {
  fs::create_directories(path_ / Widen(relative));
}

bool TestFolder::Exists(std::string_view relative) const {
  return GetFileAttributesW((path_ / Widen(relative)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool TestFolder::SetAttributes(std::string_view relative, unsigned attributes) const {
  const std::wstring file = (path_ / Widen(relative)).native();
  if (!SetFileAttributesW(file.c_str(), attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes)) {
    return false;
  }
  // Wine keeps hidden and system in an extended attribute: where the file system has none,
  // the call succeeds and the bits are gone.
  const DWORD kept = GetFileAttributesW(file.c_str());
  return kept != INVALID_FILE_ATTRIBUTES && (kept & attributes) == attributes;
}

}  // namespace kestrova::testing
