// The Wine prefix that holds Messenger's data on Linux: where it is, how its drive letters map
// to real folders, and the pieces of its files that Kestrova reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// The prefix folder: $WINEPREFIX when set and not empty, else ~/.wine ($HOME, or the password
// database's home folder when HOME is unset). Empty when neither gives a home.
std::string WinePrefix();

// The "AppData" value of the Explorer "Shell Folders" key in the text of a prefix's user.reg,
// decoded ("C:\users\alice\AppData\Roaming", UTF-8). The registry's escapes are undone:
// doubled backslashes, \" and the C escapes, \x with up to four hex digits and octal codes
// for UTF-16 units (surrogate pairs joined, a lone one becomes U+FFFD). Raw UTF-8 is kept.
// Key and value names compare without regard to ASCII case; when the value appears more than
// once the last wins. nullopt when the key or value is missing, the value is not a plain
// string, or its text is cut off.
std::optional<std::string> ParseUserRegAppData(std::string_view user_reg_text);

// The DOS attribute bits in the text of Wine's user.DOSATTRIB extended attribute: "0x" and
// hex digits, such as "0x2" or "0x6", after which anything may follow (a NUL, binary data).
// 0 for anything else, or for a number that does not fit 32 bits.
unsigned ParseDosAttrib(std::string_view xattr_value);

// The real path of a Windows drive path in the current prefix: "X:\a\b" goes through the
// prefix's dosdevices/x: link (normally ../drive_c; z: is "/"). Each component that does not
// exist with its exact spelling is matched against the folder's entries regardless of letter
// case, and keeps its spelling when nothing matches. "." and ".." are resolved in the text, as
// Windows does, never above the drive's root; '/' separates like '\'. A trailing separator is
// kept. nullopt for text that is not "X:" followed by a separator (such as a run of spaces),
// for a component holding '*' or '?', and for a drive the prefix has no entry for.
std::optional<std::string> HostPath(std::string_view windows_path);

}  // namespace kestrova
