// The application-data folder on Linux: the one that Wine's programs see in a prefix, as
// Windows text ("C:\users\alice\AppData\Roaming").
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/app_data_folder.h"
#include "platform/wine/drives.h"
#include "platform/wine/registry.h"

namespace kestrova {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder text that the listing can use: a drive path holding no NUL.
bool IsDrivePath(std::string_view text) {
  return text.size() >= 3 && text[1] == ':' && (text[2] == '\\' || text[2] == '/') &&
         text.find('\0') == std::string_view::npos;
}

// What the prefix's registry says, when it says it readably.
std::optional<std::string> RegistryAppData(const std::string& prefix) {
  std::ifstream file(prefix + "/user.reg", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  std::optional<std::string> folder = ParseUserRegAppData(text.str());
  if (!folder || !IsDrivePath(*folder)) return std::nullopt;
  return folder;
}

// A user name that is safe to put in a path: one plain component.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:*?\"<>|") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The folder that Wine sets up for the user when the registry is missing or unreadable: the
// logged-in user's ($USER, then the password database's name) provided the prefix has it.
std::optional<std::string> DefaultAppData(const std::string& prefix) {
  std::vector<std::string> names;
  if (const char* user = std::getenv("USER"); user != nullptr) names.emplace_back(user);
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) {
    names.emplace_back(entry->pw_name);
  }
  for (const std::string& name : names) {
    if (!IsPlainName(name)) continue;
    std::string folder = "C:\\users\\" + name + "\\AppData\\Roaming";
    const std::optional<std::string> host = HostPath(prefix, folder);
    if (host && IsFolder(*host)) return folder;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AppDataFolder(NativeWindow /*owner*/, const std::string& prefix) {
  if (prefix.empty() || !IsFolder(prefix)) return std::nullopt;
  std::optional<std::string> folder = RegistryAppData(prefix);
  if (!folder) folder = DefaultAppData(prefix);
  return folder;
}

}  // namespace kestrova
