// A path as the user is shown it: in a box, a window or to a screen reader.
#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// `host_path`, a path as the file services open it, as valid UTF-8 text to show. On Linux a
// name may hold any bytes: those that are not text in the file names' encoding become U+FFFD,
// so the shown text does not name the file exactly; act on `host_path` itself, never on this.
// On Windows, whose paths are already UTF-8 here, it is `host_path` unchanged.
std::string DisplayPath(std::string_view host_path);

}  // namespace kestrova
