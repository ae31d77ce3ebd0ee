// Wildcard matching of long file names: '*' and '?', letter case ignored.
#include "platform/wildcard.h"

#include <string>

#include "platform/ascii.h"
#include "platform/text_codes.h"
#include "platform/utf16.h"

namespace kestrova {
namespace {

constexpr char32_t kStar = U'*';
constexpr char32_t kQuestion = U'?';

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The greedy-star matcher: on a mismatch it retries from just after the last '*' with that
// star taking one more character. Each retry moves the name's mark forward, so the work is at
// most pattern length times name length, never exponential.
template <typename Char, typename Equal>
bool GreedyMatch(std::basic_string_view<Char> pattern, std::basic_string_view<Char> name,
                 Equal equal) {
  constexpr std::size_t kNoStar = std::basic_string_view<Char>::npos;
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = kNoStar;
  std::size_t mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == static_cast<Char>(kStar)) {
      star = p++;
      mark = n;
    } else if (p < pattern.size() &&
               (pattern[p] == static_cast<Char>(kQuestion) || equal(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (star != kNoStar) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == static_cast<Char>(kStar)) ++p;
  return p == pattern.size();
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// UTF-8 to UTF-16, strictly (no overlong forms, surrogates or values past U+10FFFF). A byte
// that starts no valid sequence becomes the lone low surrogate U+DC00 + byte, so two different
// invalid names never compare equal, and case mapping leaves it alone.
std::u16string DecodeUtf8(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto at = [&](std::size_t k) {
      return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    char32_t code_point = 0;
    std::size_t length = 0;
    if (byte < 0x80) {
      code_point = byte;
      length = 1;
    } else if (byte >= 0xC2 && byte <= 0xDF && IsContinuation(at(1))) {
      code_point = ((byte & 0x1Fu) << 6) | (at(1) & 0x3Fu);
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF && IsContinuation(at(1)) &&
               IsContinuation(at(2)) && !(byte == 0xE0 && at(1) < 0xA0) &&
               !(byte == 0xED && at(1) > 0x9F)) {
      code_point = ((byte & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu);
      length = 3;
    } else if (byte >= 0xF0 && byte <= 0xF4 && IsContinuation(at(1)) &&
               IsContinuation(at(2)) && IsContinuation(at(3)) &&
               !(byte == 0xF0 && at(1) < 0x90) && !(byte == 0xF4 && at(1) > 0x8F)) {
      code_point = ((byte & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) | ((at(2) & 0x3Fu) << 6) |
                   (at(3) & 0x3Fu);
      length = 4;
    } else {
      units += static_cast<char16_t>(0xDC00 + byte);
      ++i;
      continue;
    }
    AppendUtf16(units, code_point);
    i += length;
  }
  return units;
}

// Lower-cased characters, one element each, so that '?' takes a whole surrogate pair.
std::u32string LowerCharacters(std::string_view utf8) {
  const std::u16string units = LowerCase(DecodeUtf8(utf8));
  std::u32string characters;
  characters.reserve(units.size());
  for (std::size_t i = 0; i < units.size();) characters += NextCodePoint(units, i);
  return characters;
}

}  // namespace

PatternParts SplitPattern(std::string_view pattern) {
  const std::size_t separator = pattern.find_last_of("\\/");
  if (separator == std::string_view::npos) return {{}, pattern};
  return {pattern.substr(0, separator + 1), pattern.substr(separator + 1)};
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (IsAscii(pattern) && IsAscii(name)) {
    return GreedyMatch(pattern, name,
                       [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
  }
  const std::u32string lower_pattern = LowerCharacters(pattern);
  const std::u32string lower_name = LowerCharacters(name);
  return GreedyMatch(std::u32string_view(lower_pattern), std::u32string_view(lower_name),
                     [](char32_t a, char32_t b) { return a == b; });
}

}  // namespace kestrova
