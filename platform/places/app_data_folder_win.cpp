// The current user's application-data folder, from the shell.
#include <windows.h>
#include <shlobj.h>

#include "platform/places/app_data_folder.h"
#include "platform/text/wide_text_win.h"

namespace kestrova {

static_assert(kCsidlAppData == CSIDL_APPDATA);
static_assert(kCsidlLocalAppData == CSIDL_LOCAL_APPDATA);

namespace {

std::optional<std::string> ShellFolder(int csidl) {
  // The wide query: the ANSI one turns a profile path outside the ANSI code page into
  // question marks.
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path))) {
    return std::nullopt;
  }
  return Narrow(path);
}

}  // namespace

std::optional<std::string> AppDataFolder(const std::string& /*place*/) {
  return ShellFolder(kCsidlAppData);
}

std::optional<std::string> LocalAppDataFolder(const std::string& /*place*/) {
  return ShellFolder(kCsidlLocalAppData);
}

}  // namespace kestrova
