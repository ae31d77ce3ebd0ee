// LutrisGamePrefix on arbitrary text, and on game files whose prefix is fuzzed: whatever the
// path's characters, written as a double-quoted YAML string in one of a few layouts, it must
// read back exactly, or not at all when it holds a NUL. The input's first byte picks the
// layout and whether the path starts at the home folder; then come the path's characters.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzzed_code_point.h"
#include "platform/wine/lutris_game.h"
#include "platform/text/utf8.h"

namespace {

constexpr std::string_view kHome = "/home/ana";

// Game files around the prefix, which stands where "$P" is.
constexpr std::string_view kLayouts[] = {
    "game:\n  exe: x.exe\n  prefix: \"$P\"\nwine:\n  version: x\n",
    "game:\r\n  prefix: \"$P\"  # mine\r\nrunner: wine\r\n",
    "name: x\ngame: {exe: x.exe, prefix: \"$P\"}\n",
    "paths: [&p \"$P\"]\ngame:\n  prefix: *p\n",
    "--- {\"game\": {\"prefix\": \"$P\"}}\n...\n--- [\n",
};

// Whether a character may stand unescaped inside a double-quoted YAML string: printable, and
// not one of the line breaks that YAML folds or the byte order mark.
bool MayStandRaw(char32_t c) {
  if (c == 0x2028 || c == 0x2029 || c == 0xFEFF) return false;
  return (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// One character of the path in a double-quoted YAML string, raw when `raw` and it may be.
void AppendQuoted(char32_t c, bool raw, std::string& out) {
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if ((c >= 0x20 && c < 0x7F) || (raw && MayStandRaw(c))) {
    kestrova::AppendUtf8(out, c);
  } else {
    char escape[12];
    std::snprintf(escape, sizeof escape, c < 0x10000 ? "\\u%04X" : "\\U%08X",
                  static_cast<unsigned>(c));
    out += escape;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> any = kestrova::LutrisGamePrefix(input, kHome);
  FUZZ_CHECK(!any || (any->front() == '/' && any->find('\0') == std::string::npos));
  if (size == 0) return 0;

  const bool from_home = (data[0] & 0x80) != 0;
  std::string expected = from_home ? std::string(kHome) + "/" : "/";
  std::string quoted = from_home ? "~/" : "/";
  for (std::size_t i = 1; i + 3 <= size; i += 3) {
    const char32_t c = FuzzedCodePoint(data + i);
    kestrova::AppendUtf8(expected, c);
    AppendQuoted(c, (data[i] & 0x80) != 0, quoted);
  }
  const std::string_view layout = kLayouts[data[0] % std::size(kLayouts)];
  const std::size_t hole = layout.find("$P");
  std::string file(layout.substr(0, hole));
  file += quoted;
  file += layout.substr(hole + 2);

  const std::optional<std::string> read = kestrova::LutrisGamePrefix(file, kHome);
  if (expected.find('\0') != std::string::npos) {
    FUZZ_CHECK(!read);
  } else {
    FUZZ_CHECK(read == expected);
  }
  return 0;
}
