// The reasons for refusing a place named at start, in English for logs.
#include "platform/places/app_data_places.h"

namespace kestrova {

const char* ReasonCategoryName(PlaceRefusal) { return "kestrova.place"; }

std::string ReasonMessage(PlaceRefusal refusal) {
  switch (refusal) {
    case PlaceRefusal::kNoFolderGiven:
      return "--prefix was given no folder";
    case PlaceRefusal::kFolderMissing:
      return "the --prefix folder does not exist";
    case PlaceRefusal::kNotAPrefix:
      return "the --prefix folder is not a Wine prefix";
    case PlaceRefusal::kNotAFolder:
      return "--prefix names a file, not a folder";
    case PlaceRefusal::kRelativeWinePrefix:
      return "WINEPREFIX is not an absolute path";
  }
  return "refused place";
}

}  // namespace kestrova
