// A Wine prefix's drive letters on Linux: the real folder behind a Windows drive path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The real path of a Windows drive path in `prefix`: "X:\a\b" goes through the prefix's
// dosdevices/x: link (z: is normally "/"), each component found as EntryPath finds it; "." and
// ".." are resolved in the text, never above the drive's root, and '/' separates like '\'. A
// trailing separator is kept. nullopt for text that is not "X:" and a separator (a run of
// spaces, say), for a component holding '*' or '?', and for a drive the prefix lacks.
std::optional<std::string> HostPath(std::string_view prefix, std::string_view windows_path);

// The path of `name` in the real folder `folder`: its own spelling when that exists, else an
// entry that differs only in letter case (Wine's names ignore case), else `name` as given.
std::string EntryPath(const std::string& folder, std::string_view name);

}  // namespace kestrova
