// The places on Linux, as AppDataPlaces reads them: the Wine prefixes where Messenger may run,
// the one named on the command line or in $WINEPREFIX, else ~/.wine and the prefixes of the
// common prefix managers. Linux sources and their tests only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/places/app_data_places.h"

namespace kestrova {

// Where to look for prefixes, read from the command line and the environment once.
struct PrefixPlaces {
  std::string only;     // the one prefix to search, when one is named
  RefusedPlace refused;  // a named prefix that was refused; then none is searched
  std::string home;     // the user's home folder, empty when there is none
  std::string data_home;    // $XDG_DATA_HOME, else ~/.local/share
  std::string config_home;  // $XDG_CONFIG_HOME, else ~/.config
};

// Reads the places. `named_prefix` is the command line's --prefix (nullopt when not given); it
// wins over $WINEPREFIX and must be a prefix already. A relative $WINEPREFIX is refused, as
// Wine refuses it. An empty $WINEPREFIX counts as unset.
PrefixPlaces ReadPrefixPlaces(const std::optional<std::string>& named_prefix);

// The prefixes to search, in order, as the disk shows them now: the named one alone, else
// ~/.wine, Bottles, PlayOnLinux, Lutris, CrossOver and Steam's Proton. Only folders that are
// prefixes count, each once however many links lead to it; one that the user may not read
// (or a loop of links) is listed apart with the system's reason. A manager's folder that
// cannot be read is passed over. Nothing below the managers' own folders is walked.
PlaceList FindPrefixes(const PrefixPlaces& places);

// Whether `folder` is a prefix: clear when it holds system.reg, user.reg and drive_c, as every
// prefix that Wine has made does; PlaceRefusal::kNotAPrefix when one of them is missing; the
// system's reason when the folder could not be read.
std::error_code WinePrefixCheck(const std::string& folder);

}  // namespace kestrova
