// The application-data place on Windows: the one profile that the shell names.
#include "platform/app_data_places.h"

namespace kestrova {

struct AppDataPlaces::State {
  std::string problem;  // stays empty: Windows names no place
};

AppDataPlaces::AppDataPlaces() : state_(std::make_unique<State>()) {}
AppDataPlaces::~AppDataPlaces() = default;

void AppDataPlaces::Load(const std::optional<std::string>& /*named_place*/) {}

const std::string& AppDataPlaces::Problem() const { return state_->problem; }

std::vector<std::string> AppDataPlaces::List() const { return {std::string()}; }

std::string AppDataPlaces::SearchedNote(const std::vector<std::string>& /*searched*/) const {
  return {};
}

}  // namespace kestrova
