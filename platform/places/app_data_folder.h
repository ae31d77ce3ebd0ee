// The current user's application-data folder, and the shell's way of handing it over: written
// into a fixed buffer of text and cut at its NUL.
#pragma once

#include <optional>
#include <string>

namespace kestrova {

// The shell's ids for the current user's (roaming) application-data folder, and for the
// local one that stays on this computer.
inline constexpr int kCsidlAppData = 26;
inline constexpr int kCsidlLocalAppData = 28;

// The current user's application-data folder in `place` (a name that AppDataPlaces::List
// gave), in backslash text, or nothing when there is none; the shell's own query never says
// why.
std::optional<std::string> AppDataFolder(const std::string& place);

// The same for the current user's local application-data folder: on XP
// "...\Local Settings\Application Data", from Vista on "...\AppData\Local".
std::optional<std::string> LocalAppDataFolder(const std::string& place);

// Writes `folder` into `buffer` as the shell's query writes it: the path, a NUL, and whatever
// the buffer held after it. The buffer grows when the path does not fit. Nothing is written
// when there is no folder.
void WriteAppDataBuffer(const std::optional<std::string>& folder, std::string& buffer);

// Cuts `text` just before its first NUL character, if it has one, and returns it.
std::string& TrimAtNull(std::string& text);

}  // namespace kestrova
