// ParseUserRegShellFolder on arbitrary text, and on a well-formed user.reg whose AppData value is
// fuzzed: whatever the value (quotes, backslashes, controls, any plane of Unicode), written
// with the registry's escapes after arbitrary other lines, it must read back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_code_point.h"
#include "platform/text/utf8.h"
#include "platform/wine/registry.h"

namespace {

void AppendUnitEscape(unsigned unit, std::string& out) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%04x", unit);
  out += escape;
}

// One character of the value, escaped the way Wine writes user.reg, or as raw UTF-8 when
// `raw` is set for a character beyond ASCII.
void AppendEscaped(char32_t c, bool raw, std::string& out) {
  if (c == '\\' || c == '"') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (c >= 0x80 && raw) {
    kestrova::AppendUtf8(out, c);
  } else if (c < 0x10000) {
    AppendUnitEscape(static_cast<unsigned>(c), out);
  } else {
    AppendUnitEscape(0xD800 + ((c - 0x10000) >> 10), out);
    AppendUnitEscape(0xDC00 + ((c - 0x10000) & 0x3FF), out);
  }
}

bool MentionsAppData(std::string_view text) {
  static constexpr std::string_view kName = "appdata";
  for (std::size_t i = 0; i + kName.size() <= text.size(); ++i) {
    std::size_t j = 0;
    while (j < kName.size() && (text[i + j] | 0x20) == kName[j]) ++j;
    if (j == kName.size()) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> raw_result = kestrova::ParseUserRegShellFolder(input, "AppData");
  FUZZ_CHECK(kestrova::ParseUserRegShellFolder(input, "AppData") == raw_result);

  // The input is other lines, a NUL, and the value's characters at three bytes each.
  const std::size_t nul = input.find('\0');
  if (nul == std::string_view::npos) return 0;
  const std::string_view other_lines = input.substr(0, nul);
  if (MentionsAppData(other_lines)) return 0;  // they could hold a later AppData of their own

  std::string expected;
  std::string escaped;
  for (std::size_t i = nul + 1; i + 3 <= size; i += 3) {
    const char32_t c = FuzzedCodePoint(data + i);
    kestrova::AppendUtf8(expected, c);
    AppendEscaped(c, (data[i] & 0x80) != 0, escaped);
  }
  std::string user_reg = "WINE REGISTRY Version 2\n";
  user_reg += other_lines;
  user_reg +=
      "\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
      "1700000000\n#time=1d9a1b2c3d4e5f6\n\"AppData\"=\"";
  user_reg += escaped;
  user_reg += "\"\n\"Cache\"=\"C:\\\\users\\\\me\\\\AppData\\\\Local\\\\Temp\"\n";

  const std::optional<std::string> parsed = kestrova::ParseUserRegShellFolder(user_reg, "AppData");
  FUZZ_CHECK(parsed.has_value());
  FUZZ_CHECK(*parsed == expected);
  return 0;
}
