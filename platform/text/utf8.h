// UTF-8 text: one strict reader and one writer for the whole platform layer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The character whose UTF-8 sequence starts at text[i], and moves `i` past it. Strict: an
// overlong form, an encoded surrogate, a value past U+10FFFF or a cut-off sequence is no
// character; then nullopt comes back and `i` moves past that one byte only, so that each
// byte of a bad sequence is reported on its own.
inline std::optional<char32_t> NextUtf8CodePoint(std::string_view text, std::size_t& i) {
  const auto at = [&](std::size_t k) -> unsigned {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  const auto continues = [&](std::size_t k) { return (at(k) & 0xC0u) == 0x80u; };
  const unsigned byte = at(0);
  if (byte < 0x80) {
    ++i;
    return byte;
  }
  if (byte >= 0xC2 && byte <= 0xDF && continues(1)) {
    const char32_t code_point = ((byte & 0x1Fu) << 6) | (at(1) & 0x3Fu);
    i += 2;
    return code_point;
  }
  if (byte >= 0xE0 && byte <= 0xEF && continues(1) && continues(2) &&
      !(byte == 0xE0 && at(1) < 0xA0) && !(byte == 0xED && at(1) > 0x9F)) {
    const char32_t code_point = ((byte & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu);
    i += 3;
    return code_point;
  }
  if (byte >= 0xF0 && byte <= 0xF4 && continues(1) && continues(2) && continues(3) &&
      !(byte == 0xF0 && at(1) < 0x90) && !(byte == 0xF4 && at(1) > 0x8F)) {
    const char32_t code_point = ((byte & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) |
                                ((at(2) & 0x3Fu) << 6) | (at(3) & 0x3Fu);
    i += 4;
    return code_point;
  }
  ++i;
  return std::nullopt;
}

// Appends the UTF-8 sequence of a character (at most U+10FFFF).
inline void AppendUtf8(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code_point >> 18));
    text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace kestrova
