// WildcardMatch with both the pattern and the name fuzzed: the input is the pattern, a NUL, and
// the name (no NUL: the name is the pattern too). Checks the laws any matcher must keep, and,
// when both are ASCII, agreement with a plain dynamic-programming matcher.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/text/file_names.h"

namespace {

using kestrova::WildcardMatch;

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string FlipAsciiCase(std::string_view text) {
  std::string flipped(text);
  for (char& c : flipped) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return flipped;
}

// matches[j]: the pattern read so far matches the first j characters of the name.
bool ReferenceMatch(std::string_view pattern, std::string_view name) {
  std::vector<char> matches(name.size() + 1, 0), next(name.size() + 1, 0);
  matches[0] = 1;
  for (const char p : pattern) {
    if (p == '*') {
      next[0] = matches[0];
      for (std::size_t j = 1; j <= name.size(); ++j) next[j] = matches[j] || next[j - 1];
    } else {
      next[0] = 0;
      for (std::size_t j = 1; j <= name.size(); ++j) {
        next[j] = matches[j - 1] && (p == '?' || Fold(p) == Fold(name[j - 1]));
      }
    }
    matches.swap(next);
  }
  return matches[name.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string_view pattern = input.substr(0, nul);
  const std::string_view name = nul == std::string_view::npos ? input : input.substr(nul + 1);

  const bool matched = WildcardMatch(pattern, name);

  FUZZ_CHECK(WildcardMatch("*", name));
  FUZZ_CHECK(WildcardMatch("**", name));
  if (name.find_first_of("*?") == std::string_view::npos) {
    FUZZ_CHECK(WildcardMatch(name, name));
    FUZZ_CHECK(WildcardMatch(FlipAsciiCase(name), name));
  }
  // Letter case of ASCII letters never matters, on either side.
  FUZZ_CHECK(WildcardMatch(pattern, FlipAsciiCase(name)) == matched);
  FUZZ_CHECK(WildcardMatch(FlipAsciiCase(pattern), name) == matched);
  // A star at either end only widens a pattern.
  if (matched) {
    FUZZ_CHECK(WildcardMatch("*" + std::string(pattern), name));
    FUZZ_CHECK(WildcardMatch(std::string(pattern) + "*", name));
  }
  if (IsAscii(pattern) && IsAscii(name)) {
    FUZZ_CHECK(matched == ReferenceMatch(pattern, name));
    FUZZ_CHECK(WildcardMatch(std::string(name.size(), '?'), name));
    FUZZ_CHECK(!WildcardMatch(std::string(name.size() + 1, '?'), name));
  }
  return 0;
}
