// Reading a Lutris game's configuration file, a YAML document, for the Wine prefix that the
// game runs in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The `prefix` of the top-level `game` mapping in the first YAML document of `yaml_text`, with
// a leading "~/" taken from `home`. Any YAML style reads (quoted, flow, aliases), but a merge
// key (`<<`) is not followed; when a key appears twice the last wins, as in Lutris. nullopt
// when the text is not valid YAML, is over 256 KiB or nested over 64 deep, when `game.prefix`
// is missing or not a string, and when the prefix is not an absolute path or holds a NUL.
std::optional<std::string> LutrisGamePrefix(std::string_view yaml_text, std::string_view home);

// LutrisGamePrefix of the file at `path`; nullopt when it cannot be read or is not a regular
// file (a named pipe is passed over at once, without waiting for a writer).
std::optional<std::string> LutrisGameFilePrefix(const std::string& path, std::string_view home);

}  // namespace kestrova
