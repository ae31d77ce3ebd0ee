// Characters for round-trip fuzz targets: three input bytes make one Unicode scalar value, so
// that every plane is reached and the mutator can change a character in place.
#pragma once

#include <cstdint>

// The character that p[0..2] stand for; the top bit of p[0] is not used, for the caller's own
// flag. A surrogate, which no text can hold, becomes the character p[2].
inline char32_t FuzzedCodePoint(const std::uint8_t* p) {
  const char32_t c = ((char32_t{p[0]} & 0x1F) << 16 | char32_t{p[1]} << 8 | p[2]) % 0x110000;
  return c >= 0xD800 && c <= 0xDFFF ? char32_t{p[2]} : c;
}
