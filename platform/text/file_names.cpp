// Windows file names: wildcard matching of long names ('*' and '?', letter case ignored),
// one folder name, drive paths.
#include "platform/text/file_names.h"

#include <optional>
#include <string>

#include "platform/text/ascii.h"
#include "platform/text/text_codes.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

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

// UTF-8 to UTF-16, strictly. A byte that starts no valid sequence becomes the lone low
// surrogate U+DC00 + byte, so two different invalid names never compare equal, and case
// mapping leaves it alone.
std::u16string DecodeUtf8(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    if (const std::optional<char32_t> code_point = NextUtf8CodePoint(text, i)) {
      AppendUtf16(units, *code_point);
    } else {
      units += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(text[start]));
    }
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

bool IsOneFolderName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.find("..") != std::string_view::npos ||
      name.back() == '.' || name.back() == ' ') {
    return false;
  }
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;  // NUL and the control characters
  }
  return name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

bool IsDrivePath(std::string_view text) {
  return text.size() >= 3 && IsAsciiLetter(text[0]) && text[1] == ':' &&
         (text[2] == '\\' || text[2] == '/') && text.find('\0') == std::string_view::npos;
}

}  // namespace kestrova
