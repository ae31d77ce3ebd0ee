// The text helper of the shell query module.
#include "platform/mod_api.h"

namespace kestrova {

std::string& TrimAtNull(std::string& text) {
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace kestrova
