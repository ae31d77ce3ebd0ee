// modMSNID: the sign-in name's account number.
#include "account/account_number.h"

#include <cmath>
#include <cstdio>

#include "platform/text/text_codes.h"

namespace kestrova {

double Fold32(double value) {
  if (!(value > kTwoTo32)) return value;
  // Repeated subtraction of 2^32 stops at the first value not above 2^32, so a multiple of
  // 2^32 ends at 2^32 itself rather than 0. fmod is exact, and avoids a loop that runs a
  // hundred times a character.
  const double rest = std::fmod(value, kTwoTo32);
  return rest == 0 ? kTwoTo32 : rest;
}

double CalcMSNID(std::string_view sSignInName) {
  const std::u16string lower = LowerCase(ToUtf16(sSignInName));
  double r = 0;
  for (const char16_t unit : lower) {
    r = Fold32(r * 101);
    r = Fold32(r + AnsiCode(unit));
  }
  return r;
}

std::string AccountFolderName(double account_number) {
  // printf's fixed form is exact for every double, as to_chars is, without the latter's
  // conversion tables, which would more than double the size of the Windows program.
  char digits[400];  // the longest fixed-point double is 309 digits and a sign
  const int length = std::snprintf(digits, sizeof digits, "%.0f", account_number);
  return std::string(digits, static_cast<size_t>(length));
}

}  // namespace kestrova
