// CalcMSNID on well-formed UTF-8 of every plane (emoji, right-to-left text, combining marks,
// controls): the input's bytes are read as code points, so the fuzzer explores characters
// rather than byte soup. Also checks that well-formed UTF-8 reaches UTF-16 unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/account_number_checks.h"
#include "platform/text/utf16.h"
#include "platform/text/utf8.h"

namespace {

// Three bytes a character, the first byte picking the range so that short inputs reach ASCII,
// the BMP and the astral planes alike.
char32_t CodePoint(const std::uint8_t* p) {
  const std::uint32_t low = (std::uint32_t{p[1]} << 8) | p[2];
  char32_t c;
  switch (p[0] & 3) {
    case 0: c = p[1] & 0x7F; break;                                       // ASCII
    case 1: c = low; break;                                               // the BMP
    case 2: c = 0x10000 + ((std::uint32_t{p[0]} >> 2 << 16) | low); break;  // astral
    default: c = 0x0300 + (low % 0x70); break;                            // combining marks
  }
  c %= 0x110000;
  if (c >= 0xD800 && c <= 0xDFFF) c += 0x800;  // lone surrogates are not characters
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string name;
  std::u16string units;
  for (std::size_t i = 0; i + 3 <= size; i += 3) {
    const char32_t c = CodePoint(data + i);
    kestrova::AppendUtf8(name, c);
    kestrova::AppendUtf16(units, c);
  }
  FUZZ_CHECK(kestrova::ToUtf16(name) == units);
  // Simple case mapping changes units one for one.
  FUZZ_CHECK(kestrova::LowerCase(units).size() == units.size());
  kestrova::fuzz::CheckAccountNumber(name);
  return 0;
}
