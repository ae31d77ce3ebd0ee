// The words of the Linux program alone: the Wine prefixes searched, a prefix refused at start,
// and how xdg-open ended.
#include "window/platform_words.h"

#include "platform/places/app_data_places.h"
#include "platform/text/translation.h"
#include "window/messages.h"
#include "platform/text/display_path.h"

namespace kestrova {
namespace {

// How many searched prefixes the not-found text names before it says how many more there are.
constexpr std::size_t kPlacesNamed = 10;

// At most ten lines of `items`, each as `line` gives it, then how many more there are.
template <typename Item, typename Line>
std::string ListedLines(const std::vector<Item>& items, Line line) {
  std::string lines;
  // Each line starts with its own "\r\n", so the result starts on a new line below whatever
  // heading is put before it. For example, 12 items give lines for the first 10, then "and 2
  // more".
  for (std::size_t i = 0; i < items.size() && i < kPlacesNamed; ++i) lines += "\r\n" + line(items[i]);
  if (items.size() > kPlacesNamed) {
    // TranslatePlural picks the singular or plural form by the count, here the number of items not
    // shown.
    lines += "\r\n" + TranslatePlural("and %d more", "and %d more",
                                       static_cast<long long>(items.size() - kPlacesNamed));
  }
  return lines;
}

}  // namespace

// The prefixes searched come first. "No Wine prefix was found." is said only when neither list has
// anything. The unreadable prefixes follow, so the note is never empty on Linux.
std::string SearchedPlacesNote(const PlaceList& searched) {
  std::string note;
  if (!searched.places.empty()) {
    note = Translate("Wine prefixes searched:") +
           ListedLines(searched.places, [](const std::string& place) { return DisplayPath(place); });
  } else if (searched.unreadable.empty()) {
    note = Translate("No Wine prefix was found.");
  }
  if (!searched.unreadable.empty()) {
    // A blank line goes between the two parts only when the first part was written.
    if (!note.empty()) note += "\r\n\r\n";
    note += Translate("Wine prefixes that could not be read:") +
            ListedLines(searched.unreadable, [](const RefusedPlace& place) {
              // The folder is shown as stored, not passed through DisplayPath as the searched
              // places are.
              return place.folder + " (" + ReasonText(place.error) + ")";
            });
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
  if (refusal == PlaceRefusal::kNotAFolder) {
    return Translate("The path given with --prefix is not a folder:");
  }
  // Order matters. After the three refusals that come before any reading, any reason from another
  // category, such as a system error, means the folder could not be read.
  if (refusal.category() != ReasonCategory<PlaceRefusal>()) {
    return Translate("The folder given with --prefix could not be read:");
  }
  if (refusal == PlaceRefusal::kNotAPrefix) {
    return Translate("The folder given with --prefix is not a Wine prefix (it has no system.reg, "
                     "user.reg and drive_c):");
  }
  // Every other PlaceRefusal value ends here.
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
    // kFailed, like any value outside the listed cases, takes the shared text after the switch.
    case ProgramEnding::kFailed:
      break;
  }
  return Translate("The program ended with a failure status");
}

}  // namespace kestrova
