// The Windows program's share of the words that only one platform has cause to say: none of
// these cases arises there, so each gives at most the reason's own English, for a log.
#include "window/platform_words.h"

namespace kestrova {

std::string SearchedPlacesNote(const PlaceList& /*searched*/) { return {}; }

std::string PlaceRefusalText(const std::error_code& refusal) { return refusal.message(); }

std::string ProgramEndingText(ProgramEnding ending) { return make_error_code(ending).message(); }

}  // namespace kestrova
