// The Wine prefix on Linux: which folder it is, and which one the program works in.
#include "platform/wine_prefix_posix.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace kestrova {
namespace {

// Set on the window's thread only, like everything else that the file services use.
std::string& ChosenPrefix() {
  static std::string chosen;
  return chosen;
}

}  // namespace

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return home != nullptr ? home : "";
}

std::string WinePrefix() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
    return prefix[0] == '/' ? prefix : "";
  }
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return (std::filesystem::path(home) / ".wine").string();
}

std::string PrefixInUse() {
  const std::string& chosen = ChosenPrefix();
  return chosen.empty() ? WinePrefix() : chosen;
}

void UsePrefix(std::string prefix) { ChosenPrefix() = std::move(prefix); }

}  // namespace kestrova
