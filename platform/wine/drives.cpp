// Windows drive paths mapped to real folders through a Wine prefix's dosdevices links.
#include "platform/wine/drives.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/text/ascii.h"
#include "platform/text/file_names.h"

namespace kestrova {
namespace {

std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string joined = folder;
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

// The entry of `folder` whose name equals `name` regardless of letter case, if one does.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    // `name` holds no wildcard, so a match means equal but for case.
    if (WildcardMatch(name, entry->d_name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string EntryPath(const std::string& folder, std::string_view name) {
  std::string exact = JoinPath(folder, name);
  struct stat info;
  if (::lstat(exact.c_str(), &info) != 0 && errno == ENOENT) {
    if (const std::optional<std::string> other = FindIgnoringCase(folder, name)) {
      return JoinPath(folder, *other);
    }
  }
  return exact;
}

std::optional<std::string> HostPath(std::string_view prefix, std::string_view windows_path) {
  const auto is_separator = [](char c) { return c == '\\' || c == '/'; };
  if (prefix.empty() || !IsDrivePath(windows_path)) return std::nullopt;

  std::vector<std::string_view> components;
  for (std::string_view rest = windows_path.substr(3); !rest.empty();) {
    std::size_t end = 0;
    while (end < rest.size() && !is_separator(rest[end])) ++end;
    const std::string_view component = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!components.empty()) components.pop_back();
      continue;
    }
    if (component.find_first_of("*?") != std::string_view::npos) return std::nullopt;
    components.push_back(component);
  }

  const std::string drive =
      JoinPath(std::string(prefix), std::string("dosdevices/") + AsciiLower(windows_path[0]) + ":");
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(drive, error);
  if (error) return std::nullopt;

  std::string path = root.string();
  for (const std::string_view component : components) path = EntryPath(path, component);
  if (is_separator(windows_path.back()) && path.back() != '/') path += '/';
  return path;
}

}  // namespace kestrova
