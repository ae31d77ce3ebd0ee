// The Wine prefix that holds Messenger's data on Linux: which folder it is, and which one the
// program works in.
#pragma once

#include <string>

namespace kestrova {

// The user's home folder: $HOME, else the password database's; empty when neither gives one.
std::string HomeFolder();

// The prefix folder: $WINEPREFIX when set and not empty, else ~/.wine ($HOME, or the password
// database's home folder when HOME is unset). Empty when neither gives a home, and for a
// relative $WINEPREFIX, which Wine refuses too.
std::string WinePrefix();

// The prefix whose drives paths are mapped through and whose registry gives the
// application-data folder: the one chosen with UsePrefix, else WinePrefix().
std::string PrefixInUse();

// Chooses the prefix in use for the whole program; an empty one goes back to WinePrefix().
void UsePrefix(std::string prefix);

}  // namespace kestrova
