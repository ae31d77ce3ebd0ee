// The application-data place on Windows: the one profile that the shell names.
#include "platform/places/app_data_places.h"

namespace kestrova {

struct AppDataPlaces::State {
  RefusedPlace refused;  // stays empty: Windows names no place
};

AppDataPlaces::AppDataPlaces() : state_(std::make_unique<State>()) {}
AppDataPlaces::~AppDataPlaces() = default;

void AppDataPlaces::Load(const std::optional<std::string>& /*named_place*/) {}

const RefusedPlace& AppDataPlaces::Refused() const { return state_->refused; }

PlaceList AppDataPlaces::List() const { return {{std::string()}, {}}; }

}  // namespace kestrova
