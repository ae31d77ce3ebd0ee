// Wine's user.DOSATTRIB extended attribute read as attribute bits.
#include "platform/wine/dos_attrib.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/text/ascii.h"

namespace kestrova {
namespace {

constexpr char kDosAttribName[] = "user.DOSATTRIB";

}  // namespace

std::optional<unsigned> ParseDosAttrib(std::string_view xattr_value) {
  if (xattr_value.size() < 3 || xattr_value[0] != '0' ||
      (xattr_value[1] != 'x' && xattr_value[1] != 'X') || HexDigitValue(xattr_value[2]) < 0) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (std::size_t i = 2; i < xattr_value.size() && HexDigitValue(xattr_value[i]) >= 0; ++i) {
    value = value * 16 + static_cast<unsigned>(HexDigitValue(xattr_value[i]));
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<unsigned>(value);
}

unsigned DosAttributes(const std::string& path) {
  // Wine writes a few ASCII characters; Samba may add binary data after them.
  char value[64];
  ssize_t length = ::getxattr(path.c_str(), kDosAttribName, value, sizeof value);
  if (length >= 0) {
    return ParseDosAttrib(std::string_view(value, static_cast<std::size_t>(length))).value_or(0);
  }
  if (errno != ERANGE) return 0;
  const ssize_t size = ::getxattr(path.c_str(), kDosAttribName, nullptr, 0);
  if (size <= 0) return 0;
  std::vector<char> larger(static_cast<std::size_t>(size));
  length = ::getxattr(path.c_str(), kDosAttribName, larger.data(), larger.size());
  if (length < 0) return 0;
  return ParseDosAttrib(std::string_view(larger.data(), static_cast<std::size_t>(length)))
      .value_or(0);
}

}  // namespace kestrova
