// Matching a long file name against a name pattern with the wildcards * and ?.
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

}  // namespace kestrova
