// The hidden and system bits that Wine keeps for a file on Linux, in its user.DOSATTRIB
// extended attribute.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The DOS attribute bits in the text of Wine's user.DOSATTRIB extended attribute: "0x" and
// hex digits, such as "0x2" or "0x6", after which anything may follow (a NUL, binary data).
// Nothing for anything else, or for a number that does not fit 32 bits.
std::optional<unsigned> ParseDosAttrib(std::string_view xattr_value);

// The DOS attributes that Wine keeps for the file at `path` in its user.DOSATTRIB extended
// attribute. A file without one, or whose attribute cannot be read or makes no sense, has
// none, as Wine itself takes it.
unsigned DosAttributes(const std::string& path);

}  // namespace kestrova
