// The words that only one platform has cause to say: Linux searches Wine prefixes, may refuse
// one named at start, and learns how the opener of the web site ended. Windows searches its one
// profile, refuses nothing and hears of no ending, so its program carries none of these texts.
#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "platform/places/app_data_places.h"
#include "platform/launch/program_launch.h"

namespace kestrova {

// What to say of the places a lookup searched: the Wine prefixes (at most ten, then how many
// more), or that there was none; then those that could not be read, each with its reason.
// Empty on Windows, whose one place has no name.
std::string SearchedPlacesNote(const PlaceList& searched);

// Why a place named at start was refused (a PlaceRefusal, or a reason why it could not be
// read).
std::string PlaceRefusalText(const std::error_code& refusal);

// How the opener of the web site ended.
std::string ProgramEndingText(ProgramEnding ending);

}  // namespace kestrova
