// Wine's user.DOSATTRIB text read as attribute bits.
#include "platform/dos_attrib_posix.h"

#include <cstdint>

#include "platform/ascii.h"

namespace kestrova {

unsigned ParseDosAttrib(std::string_view xattr_value) {
  if (xattr_value.size() < 3 || xattr_value[0] != '0' ||
      (xattr_value[1] != 'x' && xattr_value[1] != 'X') || HexDigitValue(xattr_value[2]) < 0) {
    return 0;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 2; i < xattr_value.size() && HexDigitValue(xattr_value[i]) >= 0; ++i) {
    value = value * 16 + static_cast<unsigned>(HexDigitValue(xattr_value[i]));
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<unsigned>(value);
}

}  // namespace kestrova
