// A Wine prefix's drive letters on Linux: the real folder behind a Windows drive path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The real path of a Windows drive path in the current prefix: "X:\a\b" goes through the
// prefix's dosdevices/x: link (normally ../drive_c; z: is "/"). Each component that does not
// exist with its exact spelling is matched against the folder's entries regardless of letter
// case, and keeps its spelling when nothing matches. "." and ".." are resolved in the text, as
// Windows does, never above the drive's root; '/' separates like '\'. A trailing separator is
// kept. nullopt for text that is not "X:" followed by a separator (such as a run of spaces),
// for a component holding '*' or '?', and for a drive the prefix has no entry for.
std::optional<std::string> HostPath(std::string_view windows_path);

}  // namespace kestrova
