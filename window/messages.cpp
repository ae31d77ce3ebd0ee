// The user's words for every box, and for every reason that the layers below return.
#include "window/messages.h"

#include "platform/file_deletion.h"
#include "platform/program_launch.h"
#include "winks/winks_files.h"

namespace kestrova {
namespace {

// How many searched prefixes the not-found text names before it says how many more there are.
constexpr std::size_t kPlacesNamed = 10;

// What could not be done, the path it concerns, and why, one a line.
std::string FailureText(std::string_view what, std::string_view path,
                        const std::error_code& error) {
  std::string text(what);
  text += "\r\n";
  text += path;
  text += "\r\n";
  text += ReasonText(error);
  return text;
}

std::string SearchedNote(const std::vector<std::string>& searched) {
  if (searched.empty()) return Translate("No Wine prefix was found.");
  std::string note = Translate("Wine prefixes searched:");
  for (std::size_t i = 0; i < searched.size() && i < kPlacesNamed; ++i) {
    note += "\r\n" + searched[i];
  }
  if (searched.size() > kPlacesNamed) {
    note += "\r\n" + TranslateNumber(N_("and %d more"),
                                      static_cast<long long>(searched.size() - kPlacesNamed));
  }
  return note;
}

const char* RefusalText(const std::error_code& refusal) {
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

const char* ProgramEndingText(ProgramEnding ending) {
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

}  // namespace

std::string NoWinksText() { return std::string(Translate(kNoWinks)); }

std::string ConfirmationText(int shown) {
  return TranslateNumber(N_("There are %d Winks for that user."), shown) + "\r\n" +
         Translate("Would you like to delete all of them? (This includes the default MSN "
                   "Messenger Winks)");
}

std::string WinksDeletedText() {
  return std::string(Translate("Winks deleted!")) + "\r\n" +
         Translate("You should now restart MSN Messenger.");
}

std::string NotFoundText(const std::vector<std::string>& searched, bool refused_at_start) {
  std::string text(Translate(kAccountNotFound));
  const bool unnamed = searched.size() == 1 && searched.front().empty();
  if (!refused_at_start && !unnamed) text += "\r\n\r\n" + SearchedNote(searched);
  return text;
}

std::string RefusedPlaceText(const RefusedPlace& refused) {
  std::string text = RefusalText(refused.error);
  if (!refused.folder.empty()) text += "\r\n" + refused.folder;
  return text;
}

std::string MessengerUnreadableText(std::string_view folder, const std::error_code& error) {
  return FailureText(Translate("The MSN Messenger folder could not be read."), folder, error);
}

std::string WinksUnreadableText(std::string_view folder, const std::error_code& error) {
  return FailureText(Translate("The Winks folder could not be read."), folder, error);
}

std::string WinksLeftText(int count, std::string_view first_path, const std::error_code& error) {
  return FailureText(TranslateNumber(N_("%d of the Winks could not be deleted. The first:"), count),
                     first_path, error);
}

std::string WinksNotDeletedText(std::string_view folder, const std::error_code& error) {
  return FailureText(Translate("The Winks could not be deleted."), folder, error);
}

std::string WebsiteFailureText(std::string_view address, const std::error_code& error) {
  return std::string(Translate("The web site could not be opened:")) + "\r\n" +
         std::string(address) + "\r\n" + ReasonText(error);
}

std::string ReasonText(const std::error_code& error) {
  if (error.category() == WinksErrorCategory()) {
    return Translate("It is still there after the delete.");
  }
  if (error.category() == DeletionRefusalCategory()) {
    return Translate("It is a symbolic link, and Wine would delete the file it points to instead.");
  }
  if (error.category() == ProgramEndingCategory()) {
    return ProgramEndingText(static_cast<ProgramEnding>(error.value()));
  }
  if (error.category() == PlaceRefusalCategory()) return RefusalText(error);
  std::string text = error.message();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

}  // namespace kestrova
