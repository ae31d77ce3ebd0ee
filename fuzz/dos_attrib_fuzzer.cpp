// ParseDosAttrib on arbitrary attribute values, against a plain reading of the format: "0x",
// then hex digits, then anything; nothing for anything else or for a number past 32 bits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/wine/dos_attrib.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::uint64_t> Reference(std::string_view value) {
  if (value.size() < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) {
    return std::nullopt;
  }
  std::uint64_t number = 0;
  std::size_t i = 2;
  for (; i < value.size() && HexDigit(value[i]) >= 0; ++i) {
    number = number * 16 + static_cast<std::uint64_t>(HexDigit(value[i]));
    if (number > 0xFFFFFFFFu) return std::nullopt;
  }
  if (i == 2) return std::nullopt;
  return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  const std::optional<unsigned> parsed = kestrova::ParseDosAttrib(value);
  const std::optional<std::uint64_t> expected = Reference(value);
  FUZZ_CHECK(parsed.has_value() == expected.has_value() && (!parsed || *parsed == *expected));

  // What Wine writes, "0x" and the bits in hex, reads back whatever follows it.
  if (size >= 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data, sizeof bits);
    char written[16];
    std::snprintf(written, sizeof written, "0x%x", bits);
    std::string text = written;
    const std::string_view tail = value.substr(4);
    if (tail.empty() || HexDigit(tail[0]) < 0) {
      text += tail;
      FUZZ_CHECK(kestrova::ParseDosAttrib(text) == bits);
    }
  }
  return 0;
}
