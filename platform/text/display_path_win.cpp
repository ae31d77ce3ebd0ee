// Paths shown on Windows: the file services already give them as UTF-8 text.
#include "platform/text/display_path.h"

namespace kestrova {

std::string DisplayPath(std::string_view host_path) { return std::string(host_path); }

}  // namespace kestrova
