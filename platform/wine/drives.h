// A Wine prefix's drive letters on Linux: the real folder behind a Windows drive path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The real path of the drive path "X:\a\b" in `prefix`, through its dosdevices/x: link and
// EntryPath for each component ("." and ".." resolved in the text, never above the root).
// nullopt for text that names no drive path, holds a wildcard, or uses a drive not there.
std::optional<std::string> HostPath(std::string_view prefix, std::string_view windows_path);

// The path of `name` in the real folder `folder`: its own spelling when that exists, else an
// entry that differs only in letter case (Wine's names ignore case), else `name` as given.
std::string EntryPath(const std::string& folder, std::string_view name);

}  // namespace kestrova
