// The current user's application-data folder, from the shell.
#include <windows.h>
#include <shlobj.h>

#include "platform/mod_api.h"
#include "platform/wide_text_win.h"

namespace kestrova {

static_assert(kCsidlAppData == CSIDL_APPDATA);

void AppDataFolder(NativeWindow owner, std::string& buffer) {
  // The wide query: the ANSI one turns a profile path outside the ANSI code page into
  // question marks.
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(static_cast<HWND>(owner), kCsidlAppData, nullptr, 0, path))) {
    return;
  }
  const std::string text = Narrow(path);
  if (buffer.size() < text.size() + 1) buffer.resize(text.size() + 1);
  buffer.replace(0, text.size(), text);
  buffer[text.size()] = '\0';
}

}  // namespace kestrova
