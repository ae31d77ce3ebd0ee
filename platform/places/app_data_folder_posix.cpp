// The application-data folders on Linux: the ones that Wine's programs see in a prefix, as
// Windows text ("C:\users\alice\AppData\Roaming", "C:\users\alice\AppData\Local").
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/places/app_data_folder.h"
#include "platform/text/file_names.h"
#include "platform/wine/drives.h"
#include "platform/wine/registry.h"

namespace kestrova {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder of the Shell Folders key, and where Wine puts it below the user's profile.
struct ShellFolder {
  std::string_view value_name;
  std::string_view in_profile;
};
constexpr ShellFolder kAppData = {"AppData", "\\AppData\\Roaming"};
constexpr ShellFolder kLocalAppData = {"Local AppData", "\\AppData\\Local"};

// What the prefix's registry says, when it says it readably.
std::optional<std::string> RegistryFolder(const std::string& prefix, const ShellFolder& wanted) {
  std::ifstream file(prefix + "/user.reg", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  std::optional<std::string> folder = ParseUserRegShellFolder(text.str(), wanted.value_name);
  if (!folder || !IsDrivePath(*folder)) return std::nullopt;
  return folder;
}

// The folder that Wine sets up for the user when the registry is missing or unreadable: the
// logged-in user's ($USER, then the password database's name) provided the prefix has it.
std::optional<std::string> DefaultFolder(const std::string& prefix, const ShellFolder& wanted) {
  std::vector<std::string> names;
  if (const char* user = std::getenv("USER"); user != nullptr) names.emplace_back(user);
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) {
    names.emplace_back(entry->pw_name);
  }
  for (const std::string& name : names) {
    if (!IsOneFolderName(name)) continue;  // a name that would reach another folder
    std::string folder = "C:\\users\\" + name + std::string(wanted.in_profile);
    const std::optional<std::string> host = HostPath(prefix, folder);
    if (host && IsFolder(*host)) return folder;
  }
  return std::nullopt;
}

std::optional<std::string> PrefixFolder(const std::string& prefix, const ShellFolder& wanted) {
  if (prefix.empty() || !IsFolder(prefix)) return std::nullopt;
  std::optional<std::string> folder = RegistryFolder(prefix, wanted);
  if (!folder) folder = DefaultFolder(prefix, wanted);
  return folder;
}

}  // namespace

std::optional<std::string> AppDataFolder(const std::string& prefix) {
  return PrefixFolder(prefix, kAppData);
}

std::optional<std::string> LocalAppDataFolder(const std::string& prefix) {
  return PrefixFolder(prefix, kLocalAppData);
}

}  // namespace kestrova
