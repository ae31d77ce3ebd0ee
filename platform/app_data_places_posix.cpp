// The application-data places on Linux: Wine prefixes, searched by prefix_search_posix.
#include "platform/app_data_places.h"

#include "platform/prefix_search_posix.h"
#include "platform/translation.h"

namespace kestrova {
namespace {

constexpr std::size_t kPlacesNamed = 10;

}  // namespace

struct AppDataPlaces::State {
  PrefixPlaces places;
};

AppDataPlaces::AppDataPlaces() : state_(std::make_unique<State>()) {}
AppDataPlaces::~AppDataPlaces() = default;

void AppDataPlaces::Load(const std::optional<std::string>& named_place) {
  state_->places = ReadPrefixPlaces(named_place);
}

const std::string& AppDataPlaces::Problem() const { return state_->places.problem; }

std::vector<std::string> AppDataPlaces::List() const { return FindPrefixes(state_->places); }

std::string AppDataPlaces::SearchedNote(const std::vector<std::string>& searched) const {
  const PrefixPlaces& places = state_->places;
  if (!places.problem.empty()) return {};  // the user was told at start
  if (searched.empty()) return Translate("No Wine prefix was found.");
  std::string note = Translate("Wine prefixes searched:");
  for (std::size_t i = 0; i < searched.size() && i < kPlacesNamed; ++i) {
    note += "\r\n" + searched[i];
  }
  if (searched.size() > kPlacesNamed) {
    note += "\r\n" + TranslatePlural("and %d more", "and %d more",
                                      static_cast<long long>(searched.size() - kPlacesNamed));
  }
  return note;
}

}  // namespace kestrova
