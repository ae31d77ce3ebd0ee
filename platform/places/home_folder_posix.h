// The user's home folder on Linux, below which the Wine prefixes are searched.
#pragma once

#include <string>

namespace kestrova {

// $HOME, else the password database's home folder; empty when neither gives one.
std::string HomeFolder();

}  // namespace kestrova
