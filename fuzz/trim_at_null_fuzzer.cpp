// TrimAtNull on arbitrary bytes: the result holds no NUL, is a prefix of the input, is the
// caller's own variable, and is the whole input when the input held no NUL.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/places/app_data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string text = input;
  const std::string& returned = kestrova::TrimAtNull(text);

  FUZZ_CHECK(&returned == &text);
  FUZZ_CHECK(text.find('\0') == std::string::npos);
  FUZZ_CHECK(input.compare(0, text.size(), text) == 0);
  const std::size_t first_nul = input.find('\0');
  FUZZ_CHECK(text.size() == (first_nul == std::string::npos ? input.size() : first_nul));

  // Trimming again changes nothing.
  std::string again = text;
  FUZZ_CHECK(kestrova::TrimAtNull(again) == text);
  return 0;
}
