// modMSNID: the account number that names an account's data folder, from its sign-in name.
#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// 2^32, the modulus of the account-number rule.
inline constexpr double kTwoTo32 = 4294967296.0;

// `value` less as many 2^32 as it takes to bring it to 2^32 or below; a value of exactly
// 2^32, and every value below it (negative ones too), is left as it is.
double Fold32(double value);

// The account number of a sign-in name (UTF-8), taken exactly as typed apart from lower-casing.
// Each UTF-16 unit of the lower-cased name is folded in as r = Fold32(Fold32(r * 101) + code),
// code being the unit's ANSI code. With single-byte codes (0 to 255) every result is a whole
// number from 0 to 2^32. A double-byte code page can give negative codes; the running value
// may then go negative, Fold32 leaves it there and it grows by a factor of 101 a character, so
// such a name gives a negative number, inexact past 2^53 and -infinity past the double range.
// It is still defined for every input and names a folder that Messenger does not have.
double CalcMSNID(std::string_view sSignInName);

// The folder name of an account number: plain decimal digits (a '-' first for a negative
// number), no grouping, no point, no exponent. A number outside the double range gives "-inf".
std::string AccountFolderName(double account_number);

}  // namespace kestrova
