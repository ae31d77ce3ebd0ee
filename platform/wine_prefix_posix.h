// The Wine prefix that holds Messenger's data on Linux: which folder it is.
#pragma once

#include <string>

namespace kestrova {

// The prefix folder: $WINEPREFIX when set and not empty, else ~/.wine ($HOME, or the password
// database's home folder when HOME is unset). Empty when neither gives a home.
std::string WinePrefix();

}  // namespace kestrova
