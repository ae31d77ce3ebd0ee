// The current user's application-data folder, from the shell.
#include <windows.h>
#include <shlobj.h>

#include "platform/app_data_folder.h"
#include "platform/wide_text_win.h"

namespace kestrova {

static_assert(kCsidlAppData == CSIDL_APPDATA);

std::optional<std::string> AppDataFolder(NativeWindow owner, const std::string& /*place*/) {
  // The wide query: the ANSI one turns a profile path outside the ANSI code page into
  // question marks.
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(static_cast<HWND>(owner), kCsidlAppData, nullptr, 0, path))) {
    return std::nullopt;
  }
  return Narrow(path);
}

}  // namespace kestrova
