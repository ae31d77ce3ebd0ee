// The main window's behaviour: the Delete Winks command, the link and the close.
#include "window/form1.h"

#include <utility>

#include "platform/app_data_places.h"
#include "window/dialog_layout.h"
#include "winks/winks_files.h"

namespace kestrova {
namespace {

constexpr int kErrorStyle = kMbOk + kMbIconError;
constexpr int kInformationStyle = kMbOk + kMbIconInformation;

// The system's description of a failure, without the line break that some systems end it with.
std::string Reason(const std::error_code& error) {
  std::string text = error.message();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// The not-found text, and after an empty line what the lookup says of the places it searched
// (on Windows nothing, so the text stays the system's own).
std::string NotFoundText(const std::string& searched_note) {
  std::string text(kAccountNotFound);
  if (!searched_note.empty()) text += "\r\n\r\n" + searched_note;
  return text;
}

}  // namespace

std::string ConfirmationText(int shown) {
  return "There are " + std::to_string(shown) +
         " Winks for that user.\r\nWould you like to delete all of them? (This includes the "
         "default MSN Messenger Winks)";
}

void Form1::Form_Load(NativeWindow window) {
  folders_.LoadMessengerPath(window);
  const std::string& problem = folders_.PlaceProblem();
  if (!problem.empty()) boxes_.ShowMessage(problem, kErrorStyle);
}

void Form1::Command1_Click(std::string_view txtEmail) {
  std::error_code lookup_error;
  if (!folders_.FindAccountFolder(txtEmail, lookup_error)) {
    if (lookup_error) {
      ShowFailure("The MSN Messenger folder could not be read.", sMessengerPath(),
                  lookup_error);
    } else {
      boxes_.ShowMessage(NotFoundText(folders_.SearchedPlacesNote()), kErrorStyle);
    }
    return;
  }

  const CountResult counted = FileCountPl(WinksPattern(sAccountPath()), true, true);
  if (counted.error) {
    ShowFailure("The Winks folder could not be read.", WinksFolder(sAccountPath()),
                counted.error);
    return;
  }
  // The number offered is one less than the files found, and a lone file counts as none.
  const int shown = counted.count - 1;
  if (shown < 1) {
    boxes_.ShowMessage(kNoWinks, kErrorStyle);
    return;
  }
  if (boxes_.ShowMessage(ConfirmationText(shown), kConfirmStyle) != kIdYes) return;

  // Success is what the disk shows afterwards, never only what the delete said.
  const WinksLeft left = DeleteWinks(sAccountPath());
  if (left.error) {
    ShowFailure("The Winks could not be deleted.", WinksFolder(sAccountPath()), left.error);
  } else if (left.count > 0) {
    ShowFailure(std::to_string(left.count) + " of the Winks could not be deleted. The first:",
                left.first_path, left.reason);
  } else {
    boxes_.ShowMessage(kWinksDeleted, kInformationStyle);
  }
}

void Form1::Label10_Click() {
  // The opener may give up after the window has begun to close; the close stays silent.
  VisitWebsite([this](std::error_code error) {
    if (!unloaded_) ShowWebsiteFailure(error);
  });
}

void Form1::Form_Unload() {
  if (std::exchange(unloaded_, true)) return;
  VisitWebsite(nullptr);
}

void Form1::VisitWebsite(const LaunchFailed& on_failure) {
  const std::string command_line = "explorer.exe " + std::string(WebSiteAddress);
  const LaunchResult launched = launch_(command_line, kShowMaximized, on_failure);
  if (launched.error && on_failure) on_failure(launched.error);
}

void Form1::ShowWebsiteFailure(const std::error_code& error) {
  boxes_.ShowMessage("The web site could not be opened:\r\n" + std::string(WebSiteAddress) +
                         "\r\n" + Reason(error),
                     kErrorStyle);
}

void Form1::ShowFailure(std::string_view what, std::string_view path,
                        const std::error_code& error) {
  std::string text(what);
  text += "\r\n";
  text += PathForUser(path);
  text += "\r\n";
  text += Reason(error);
  boxes_.ShowMessage(text, kErrorStyle);
}

}  // namespace kestrova
