// Properties that every sign-in name's account number must have, shared by the fuzz targets
// that feed CalcMSNID raw bytes and well-formed UTF-8.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "account/account_number.h"
#include "fuzz/fuzz_check.h"
#include "platform/text/text_codes.h"

namespace kestrova::fuzz {

constexpr std::int64_t kModulus = std::int64_t{1} << 32;

// The rule as it reads, in integers: subtract 2^32 while the value is above it.
inline std::int64_t SlowFold32(std::int64_t value) {
  while (value > kModulus) value -= kModulus;
  return value;
}

inline std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Checks CalcMSNID(name) against an integer evaluation of the rule over the system's own
// character codes, its range, its folder name, and its indifference to ASCII letter case.
inline void CheckAccountNumber(std::string_view name) {
  const double number = CalcMSNID(name);

  // Every code is a single byte here, so the number is a whole number within 0..2^32.
  const std::u16string lower = LowerCase(ToUtf16(name));
  std::int64_t expected = 0;
  for (const char16_t unit : lower) {
    const std::int16_t code = AnsiCode(unit);
    FUZZ_CHECK(code >= 0 && code <= 255);
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) FUZZ_CHECK(code == unit);
    expected = SlowFold32(SlowFold32(expected * 101) + code);
  }
  FUZZ_CHECK(number >= 0 && number <= 4294967296.0);
  FUZZ_CHECK(number == static_cast<double>(expected));

  // The folder name: ASCII digits, no sign, no leading zero, and it reads back as the number.
  const std::string folder = AccountFolderName(number);
  FUZZ_CHECK(!folder.empty() && folder.size() <= 10);
  for (const char c : folder) FUZZ_CHECK(c >= '0' && c <= '9');
  FUZZ_CHECK(folder == "0" || folder[0] != '0');
  std::int64_t read_back = -1;
  const auto parsed = std::from_chars(folder.data(), folder.data() + folder.size(), read_back);
  FUZZ_CHECK(parsed.ec == std::errc() && parsed.ptr == folder.data() + folder.size());
  FUZZ_CHECK(read_back == expected);

  // ASCII letters count the same in either case.
  FUZZ_CHECK(CalcMSNID(AsciiUpper(name)) == number);
  FUZZ_CHECK(CalcMSNID(AsciiLower(name)) == number);
}

}  // namespace kestrova::fuzz
