// Case mapping and ANSI code-page character codes, as the system provides them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

// The text as UTF-16 code units; a byte sequence that is not UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

// The text lower-cased character by character by the system's simple case mapping.
std::u16string LowerCase(std::u16string_view text);

// The code of one UTF-16 unit in the system's ANSI code page, as a signed 16-bit value: the
// byte for a single-byte character, lead byte * 256 + trail byte (wrapped, so negative) for a
// double-byte one, and 63 ('?') for a unit the code page has no character for.
std::int16_t AnsiCode(char16_t unit);

}  // namespace kestrova
