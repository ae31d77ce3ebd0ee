// The user's home folder on Linux.
#include "platform/places/home_folder_posix.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kestrova {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return home != nullptr ? home : "";
}

}  // namespace kestrova
