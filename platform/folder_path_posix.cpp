// Folders on Linux: drive paths mapped to the real folders of a Wine prefix.
#include "platform/folder_path.h"

#include <utility>

#include "platform/wine/drives.h"

namespace kestrova {

FolderPath FolderIn(const std::string& place, std::string text) {
  std::string host = HostPath(place, text).value_or(std::string());
  return {std::move(text), std::move(host)};
}

FolderPath SubFolder(const FolderPath& folder, std::string_view name) {
  FolderPath sub{folder.text + std::string(name) + '\\', {}};
  if (!folder.host.empty()) sub.host = EntryPath(folder.host, name) + '/';
  return sub;
}

}  // namespace kestrova
