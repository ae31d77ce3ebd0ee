// Case mapping (GLib's Unicode tables) and Windows-1252 character codes (iconv) on Linux,
// where Wine's programs see Windows-1252 as the ANSI code page of a western locale.
#include "platform/text/text_codes.h"

#include <glib.h>
#include <iconv.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace kestrova {
namespace {

constexpr std::int16_t kNoCharacter = '?';
constexpr char32_t kReplacement = 0xFFFD;

// The code of one unit, asked of iconv: a character Windows-1252 lacks, and a surrogate
// (which is no character at all), give '?'.
std::int16_t ConvertOne(iconv_t converter, char16_t unit) {
  if (IsSurrogate(unit)) return kNoCharacter;
  char input[4] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8), 0, 0};
  char output[8];
  char* in = input;
  char* out = output;
  std::size_t in_left = sizeof input;
  std::size_t out_left = sizeof output;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) {
    return kNoCharacter;
  }
  const std::size_t length = sizeof output - out_left;
  const auto lead = static_cast<unsigned char>(output[0]);
  if (length == 1) return static_cast<std::int16_t>(lead);
  if (length == 2) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(lead * 256 + static_cast<unsigned char>(output[1])));
  }
  return kNoCharacter;
}

// Every unit's code, filled from iconv on first use: a sign-in name of a million units then
// costs a million table reads rather than a million conversions.
const std::array<std::int16_t, 0x10000>& CodeTable() {
  static std::array<std::int16_t, 0x10000> table;
  static std::once_flag filled;
  std::call_once(filled, [] {
    iconv_t converter = iconv_open("CP1252", "UTF-32LE");
    for (std::size_t unit = 0; unit < table.size(); ++unit) {
      table[unit] = unit < 0x80 ? static_cast<std::int16_t>(unit)
                    : converter == reinterpret_cast<iconv_t>(-1)
                        ? kNoCharacter
                        : ConvertOne(converter, static_cast<char16_t>(unit));
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
  });
  return table;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string units;
  units.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    AppendUtf16(units, NextUtf8CodePoint(utf8, i).value_or(kReplacement));
  }
  return units;
}

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lower;
  lower.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code_point = NextCodePoint(text, i);
    if (code_point < 0x80) {
      lower += (code_point >= U'A' && code_point <= U'Z') ? static_cast<char16_t>(code_point + 32)
                                                          : static_cast<char16_t>(code_point);
    } else if (IsSurrogate(code_point)) {
      lower += static_cast<char16_t>(code_point);  // a lone surrogate has no case
    } else {
      AppendUtf16(lower, g_unichar_tolower(code_point));
    }
  }
  return lower;
}

std::int16_t AnsiCode(char16_t unit) {
  if (unit < 0x80) return static_cast<std::int16_t>(unit);
  return CodeTable()[unit];
}

}  // namespace kestrova
