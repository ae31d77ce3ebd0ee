// The user's words for every box, and for every reason that the layers below return.
#include "window/messages.h"

#include "platform/files/folder.h"
#include "platform/launch/program_launch.h"
#include "platform/text/display_path.h"
#include "window/platform_words.h"
#include "winks/account_winks.h"

namespace kestrova {
namespace {

// What could not be done, the path it concerns, and why, one a line.
std::string FailureText(std::string_view what, std::string_view path,
                        const std::error_code& error) {
  std::string text(what);
  text += "\r\n";
  text += DisplayPath(path);
  text += "\r\n";
  text += ReasonText(error);
  return text;
}

}  // namespace

std::string NoWinksText() { return std::string(Translate(kNoWinks)); }

std::string ConfirmationText(int shown) {
  // English has one form for every number ("There are 1 Winks"), as the program always said
  // it; each catalogue gives its language's forms.
  return TranslatePlural("There are %d Winks for that user.", "There are %d Winks for that user.",
                         shown) +
         "\r\n" +
         Translate("Would you like to delete all of them? (This includes the default MSN "
                   "Messenger Winks)");
}

std::string WinksDeletedText() {
  return std::string(Translate("Winks deleted!")) + "\r\n" +
         Translate("You should now restart MSN Messenger.");
}

std::string NotFoundText(std::string_view typed_name, const PlaceList& searched,
                         bool refused_at_start) {
  std::string text(Translate(kAccountNotFound));
  const bool unnamed = searched.places.size() == 1 && searched.places.front().empty();
  if (!refused_at_start && !unnamed) text += "\r\n\r\n" + SearchedPlacesNote(searched);
  // A space copied along with the name is easy to miss, and is part of the name looked up.
  if (!typed_name.empty() && (typed_name.front() == ' ' || typed_name.back() == ' ')) {
    text += "\r\n\r\n";
    text += Translate(kStraySpace);
  }
  return text;
}

std::string RefusedPlaceText(const RefusedPlace& refused) {
  std::string text = PlaceRefusalText(refused.error);
  if (!refused.folder.empty()) text += "\r\n" + DisplayPath(refused.folder);
  if (refused.error.category() != ReasonCategory<PlaceRefusal>()) text += "\r\n" + ReasonText(refused.error);
  return text;
}

std::string MessengerUnreadableText(std::string_view messenger, std::string_view folder,
                                    const std::error_code& error) {
  std::string what = Translate("The %s folder could not be read.");
  if (const std::size_t name = what.find("%s"); name != std::string::npos) {
    what.replace(name, 2, messenger);
  }
  return FailureText(what, folder, error);
}

std::string WinksUnreadableText(std::string_view folder, const std::error_code& error) {
  return FailureText(Translate("The Winks folder could not be read."), folder, error);
}

std::string WinksLeftText(int count, std::string_view first_path, const std::error_code& error) {
  return FailureText(TranslatePlural("%d of the Winks could not be deleted. The first:",
                                     "%d of the Winks could not be deleted. The first:", count),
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
  if (error == WinksError::kStillThere) return Translate("It is still there after the delete.");
  if (error.category() == ReasonCategory<DeletionRefusal>()) {
    return Translate("It is a symbolic link, and Wine would delete the file it points to instead.");
  }
  if (error.category() == ReasonCategory<ProgramEnding>()) {
    return ProgramEndingText(static_cast<ProgramEnding>(error.value()));
  }
  if (error.category() == ReasonCategory<PlaceRefusal>()) return PlaceRefusalText(error);
  std::string text = error.message();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

}  // namespace kestrova
