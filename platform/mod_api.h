// The shell's application-data query and the helper that turns its C buffer into text.
#pragma once

#include <string>

#include "platform/native_window.h"

namespace kestrova {

// The shell's id for the current user's (roaming) application-data folder.
inline constexpr int kCsidlAppData = 26;

// Writes the current user's application-data folder into `buffer` as the shell does: the
// path (backslash text), a NUL, and whatever the buffer held after it. The buffer grows when
// the path does not fit. Leaves `buffer` untouched when there is no such folder; the caller
// never learns why, as the shell's own query does not say.
void AppDataFolder(NativeWindow owner, std::string& buffer);

// Cuts `text` just before its first NUL character, if it has one, and returns it.
std::string& TrimAtNull(std::string& text);

}  // namespace kestrova
