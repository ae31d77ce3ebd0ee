// The shell's buffer of text: how the application-data folder is written into it and read
// back out.
#include "platform/places/app_data_folder.h"

namespace kestrova {

void WriteAppDataBuffer(const std::optional<std::string>& folder, std::string& buffer) {
  if (!folder) return;
  if (buffer.size() < folder->size() + 1) buffer.resize(folder->size() + 1);
  buffer.replace(0, folder->size(), *folder);
  buffer[folder->size()] = '\0';
}

std::string& TrimAtNull(std::string& text) {
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace kestrova
