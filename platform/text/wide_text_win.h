// UTF-8 text to and from the UTF-16 that the Win32 API takes, through the system's own
// converters. Windows sources only.
#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// UTF-16 of UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
std::wstring Widen(std::string_view utf8);

// UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace kestrova
