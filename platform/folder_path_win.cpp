// Folders on Windows: the text is the path the system opens.
#include "platform/folder_path.h"

#include <windows.h>

#include <cwchar>
#include <utility>

#include "platform/wide_text_win.h"

namespace kestrova {

FolderPath FolderIn(const std::string& /*place*/, std::string text) {
  std::string host = text;
  return {std::move(text), std::move(host)};
}

FolderPath SubFolder(const FolderPath& folder, std::string_view name) {
  std::string text = folder.text;
  text += name;
  text += '\\';
  // The folder as the disk spells it, as the user will see it named: the system finds it
  // whatever the letter case of `name`. A match through an 8.3 alias is another entry.
  std::string host = folder.host + std::string(name);
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Widen(host).c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    const std::wstring wide_name = Widen(name);
    if (_wcsicmp(entry.cFileName, wide_name.c_str()) == 0) {
      host = folder.host + Narrow(entry.cFileName);
    }
  }
  host += '\\';
  return {std::move(text), std::move(host)};
}

}  // namespace kestrova
