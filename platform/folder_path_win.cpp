// Folders on Windows: the text is the path the system opens.
#include "platform/folder_path.h"

#include <utility>

namespace kestrova {

FolderPath FolderIn(const std::string& /*place*/, std::string text) {
  std::string host = text;
  return {std::move(text), std::move(host)};
}

FolderPath SubFolder(const FolderPath& folder, std::string_view name) {
  std::string text = folder.text;
  text += name;
  text += '\\';
  return FolderIn({}, std::move(text));
}

}  // namespace kestrova
