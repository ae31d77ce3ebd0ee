// The reasons for refusing a place named at start, in English for logs.
#include "platform/app_data_places.h"

namespace kestrova {
namespace {

class PlaceRefusalCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "kestrova.place"; }
  std::string message(int value) const override {
    switch (static_cast<PlaceRefusal>(value)) {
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
};

}  // namespace

const std::error_category& PlaceRefusalCategory() {
  static const PlaceRefusalCategoryImpl category;
  return category;
}

std::error_code make_error_code(PlaceRefusal refusal) {
  return {static_cast<int>(refusal), PlaceRefusalCategory()};
}

}  // namespace kestrova
