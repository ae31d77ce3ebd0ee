// The one piece of a Wine prefix's registry that Kestrova reads: the application-data folders
// in user.reg.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// A value of the Explorer "Shell Folders" key in the text of a prefix's user.reg, decoded: for
// "AppData" the application-data folder ("C:\users\alice\AppData\Roaming", UTF-8), for
// "Local AppData" the local one. The registry's escapes are undone: doubled backslashes, \" and
// the C escapes, \x with up to four hex digits and octal codes for UTF-16 units (surrogate pairs
// joined, a lone one becomes U+FFFD). Raw UTF-8 is kept. Key and value names compare without
// regard to ASCII case; when the value appears more than once the last wins. nullopt when the
// key or value is missing, the value is not a plain string, or its text is cut off.
std::optional<std::string> ParseUserRegShellFolder(std::string_view user_reg_text,
                                                   std::string_view value_name);

}  // namespace kestrova
