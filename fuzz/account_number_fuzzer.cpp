// CalcMSNID and AccountFolderName on arbitrary bytes, which are mostly not UTF-8; and Fold32 on
// whole numbers that the rule can meet.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/account_number_checks.h"

namespace {

// Fold32 agrees with repeated subtraction on whole numbers up to 2^53, where a double is exact.
void CheckFold32(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return;
  std::uint64_t bits;
  std::memcpy(&bits, data, sizeof bits);
  const std::int64_t value = static_cast<std::int64_t>(bits >> 11);  // 0 .. 2^53 - 1
  const double folded = kestrova::Fold32(static_cast<double>(value));
  const std::int64_t expected =
      value > kestrova::fuzz::kModulus
          ? (value % kestrova::fuzz::kModulus == 0 ? kestrova::fuzz::kModulus
                                                   : value % kestrova::fuzz::kModulus)
          : value;
  FUZZ_CHECK(folded == static_cast<double>(expected));
  if (value <= 200 * kestrova::fuzz::kModulus) {
    FUZZ_CHECK(expected == kestrova::fuzz::SlowFold32(value));
  }
  // Negative values are left as they are.
  FUZZ_CHECK(kestrova::Fold32(-static_cast<double>(value)) == -static_cast<double>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrova::fuzz::CheckAccountNumber(
      std::string_view(reinterpret_cast<const char*>(data), size));
  CheckFold32(data, size);
  return 0;
}
