// The places where the current user's application data may lie: on Windows the one profile,
// on Linux each Wine prefix that Kestrova knows of.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

class AppDataPlaces {
 public:
  AppDataPlaces();
  ~AppDataPlaces();
  AppDataPlaces(const AppDataPlaces&) = delete;
  AppDataPlaces& operator=(const AppDataPlaces&) = delete;

  // Reads which places to search, once: on Linux `named_place` (the command line's --prefix,
  // nullopt when none was given), $WINEPREFIX and the home and XDG folders. Nothing is looked
  // at on disk beyond a named place.
  void Load(const std::optional<std::string>& named_place);

  // Why a place named at start was refused, for the user; empty when none was. A refused
  // name leaves nothing to search.
  const std::string& Problem() const;

  // The places as the disk shows them now, in the order to search them, each by the name the
  // user knows it by: on Linux the prefix's folder; on Windows one place with an empty name.
  std::vector<std::string> List() const;

  // What to tell the user, after the system's own not-found text, about the places that a
  // lookup searched: on Linux the prefixes (at most ten, then how many more) or that there
  // were none; nothing when a prefix named at start was refused, and nothing on Windows.
  std::string SearchedNote(const std::vector<std::string>& searched) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kestrova
