// The application-data places on Linux: Wine prefixes, searched by wine/prefix_search.
#include "platform/app_data_places.h"

#include "platform/wine/prefix_search.h"

namespace kestrova {

struct AppDataPlaces::State {
  PrefixPlaces places;
};

AppDataPlaces::AppDataPlaces() : state_(std::make_unique<State>()) {}
AppDataPlaces::~AppDataPlaces() = default;

void AppDataPlaces::Load(const std::optional<std::string>& named_place) {
  state_->places = ReadPrefixPlaces(named_place);
}

const RefusedPlace& AppDataPlaces::Refused() const { return state_->places.refused; }

PlaceList AppDataPlaces::List() const { return FindPrefixes(state_->places); }

}  // namespace kestrova
