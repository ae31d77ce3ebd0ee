// The words of the Linux program alone: the Wine prefixes searched, a prefix refused at start,
// and how xdg-open ended.
#include "window/platform_words.h"

#include "platform/app_data_places.h"
#include "platform/display_path.h"
#include "platform/translation.h"

namespace kestrova {
namespace {

// How many searched prefixes the not-found text names before it says how many more there are.
constexpr std::size_t kPlacesNamed = 10;

}  // namespace

std::string SearchedPlacesNote(const std::vector<std::string>& searched) {
  if (searched.empty()) return Translate("No Wine prefix was found.");
  std::string note = Translate("Wine prefixes searched:");
  for (std::size_t i = 0; i < searched.size() && i < kPlacesNamed; ++i) {
    note += "\r\n" + DisplayPath(searched[i]);
  }
  if (searched.size() > kPlacesNamed) {
    note += "\r\n" + TranslatePlural("and %d more", "and %d more",
                                      static_cast<long long>(searched.size() - kPlacesNamed));
  }
  return note;
}

std::string PlaceRefusalText(const std::error_code& refusal) {
  if (refusal == PlaceRefusal::kNoFolderGiven) {
    return Translate("The --prefix option needs the folder of a Wine prefix.");
  }
  if (refusal == PlaceRefusal::kFolderMissing) {
    return Translate("The folder given with --prefix does not exist:");
  }
  if (refusal == PlaceRefusal::kNotAPrefix) {
    return Translate("The folder given with --prefix is not a Wine prefix (it has no system.reg, "
                     "user.reg and drive_c):");
  }
  return Translate("WINEPREFIX is not an absolute path, and Wine refuses such a prefix too:");
}

std::string ProgramEndingText(ProgramEnding ending) {
  switch (ending) {
    case ProgramEnding::kBadArguments:
      return Translate("xdg-open refused its arguments");
    case ProgramEnding::kFileNotFound:
      return Translate("xdg-open found no such file");
    case ProgramEnding::kNoProgram:
      return Translate("xdg-open found no program to open it");
    case ProgramEnding::kActionFailed:
      return Translate("The program that xdg-open started to open it failed");
    case ProgramEnding::kKilled:
      return Translate("The program was ended by a signal");
    case ProgramEnding::kFailed:
      break;
  }
  return Translate("The program ended with a failure status");
}

}  // namespace kestrova
