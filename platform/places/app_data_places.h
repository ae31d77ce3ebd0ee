// The places where the current user's application data may lie: on Windows the one profile,
// on Linux each Wine prefix that Kestrova knows of.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/reasons.h"

namespace kestrova {

// Why a place named at start was refused. message() gives an English line, for logs.
enum class PlaceRefusal {
  kNoFolderGiven = 1,   // --prefix with an empty folder
  kFolderMissing,       // the --prefix folder does not exist
  kNotAPrefix,          // the --prefix folder lacks system.reg, user.reg or drive_c
  kNotAFolder,          // --prefix names a file
  kRelativeWinePrefix,  // $WINEPREFIX is not an absolute path
};

const char* ReasonCategoryName(PlaceRefusal);
std::string ReasonMessage(PlaceRefusal refusal);

// A place named at start that was refused: the folder as it was named (made absolute for
// --prefix), and why: a PlaceRefusal, or the system's reason why it could not be read.
// `error` is clear when nothing was refused.
struct RefusedPlace {
  std::string folder;
  std::error_code error;
};

// The places to search, in order, and the ones that would have been searched but could not be
// read, each with the system's reason.
struct PlaceList {
  std::vector<std::string> places;
  std::vector<RefusedPlace> unreadable;
};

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

  // The place named at start that was refused, if one was. A refused name leaves nothing to
  // search.
  const RefusedPlace& Refused() const;

  // The places as the disk shows them now, in the order to search them, each by the name the
  // user knows it by: on Linux the prefix's folder; on Windows one place with an empty name.
  PlaceList List() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kestrova

template <>
struct std::is_error_code_enum<kestrova::PlaceRefusal> : std::true_type {};
