// UTF-16 code units: surrogate pairs in and out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Appends a code point as one unit, or as a surrogate pair beyond the basic plane.
inline void AppendUtf16(std::u16string& units, char32_t code_point) {
  if (code_point < 0x10000) {
    units += static_cast<char16_t>(code_point);
  } else {
    code_point -= 0x10000;
    units += static_cast<char16_t>(0xD800 + (code_point >> 10));
    units += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
  }
}

// The character that starts at units[i], a surrogate pair joined, and moves `i` past it. A
// lone surrogate comes back as itself.
inline char32_t NextCodePoint(std::u16string_view units, std::size_t& i) {
  const char32_t unit = units[i++];
  if (IsHighSurrogate(unit) && i < units.size() && IsLowSurrogate(units[i])) {
    return 0x10000 + ((unit - 0xD800) << 10) + (units[i++] - 0xDC00);
  }
  return unit;
}

}  // namespace kestrova
