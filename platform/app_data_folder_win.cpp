// The current user's application-data folder, from the shell.
#include <windows.h>
#include <shlobj.h>

#include "platform/app_data_folder.h"
#include "platform/wide_text_win.h"

namespace kestrova {

static_assert(kCsidlAppData == CSIDL_APPDATA);
static_assert(kCsidlLocalAppData == CSIDL_LOCAL_APPDATA);

namespace {

std::optional<std::string> ShellFolder(NativeWindow owner, int csidl) {
  // The wide query: the ANSI one turns a profile path outside the ANSI code page into
  // question marks.
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(static_cast<HWND>(owner), csidl, nullptr, 0, path))) {
    return std::nullopt;
  }
  return Narrow(path);
}

}  // namespace

std::optional<std::string> AppDataFolder(NativeWindow owner, const std::string& /*place*/) {
  return ShellFolder(owner, kCsidlAppData);
}

std::optional<std::string> LocalAppDataFolder(NativeWindow owner, const std::string& /*place*/) {
  return ShellFolder(owner, kCsidlLocalAppData);
}

}  // namespace kestrova
