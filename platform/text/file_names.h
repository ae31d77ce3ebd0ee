// The rules of Windows file names that both builds share: wildcard matching of long names,
// what one folder name may be, and what a drive path is.
#pragma once

#include <string_view>

namespace kestrova {

// True when `name` matches `pattern` (both UTF-8): `*` matches any run of characters, `?` any
// one character, and every other character itself regardless of letter case. Nothing else is
// special: "[" and "\" are ordinary characters. Linear in practice even for patterns such as
// "*a*a*a*b", which backtrack exponentially in naive matchers.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// A listing pattern cut at its last backslash or slash: the folder, separator included, and
// the name pattern after it, empty for a pattern that ends in a separator.
struct PatternParts {
  std::string_view folder;
  std::string_view name_pattern;
};
PatternParts SplitPattern(std::string_view pattern);

// True when `name` can only be one entry of the folder it is put in, on Windows and in a Wine
// prefix alike: not empty, no "..", no path separator, no wildcard, no character that Windows
// allows in no file name (the control characters among them), no dot or space at the end
// (Windows drops them, so such a name would reach another entry), and no longer than a folder
// name may be on either system, 255 bytes. Letters beyond ASCII are welcome.
bool IsOneFolderName(std::string_view name);

// True when `text` is a drive path, "X:" or "X:/" and what follows, with no NUL in it.
bool IsDrivePath(std::string_view text);

}  // namespace kestrova
