// The main window's behaviour: the Delete Winks command, the link and the close.
#include "window/form1.h"

#include <string>
#include <utility>
#include <vector>

#include "window/dialog_layout.h"
#include "winks/winks_files.h"

namespace kestrova {
namespace {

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
  window_ = window;
  places_.Load(named_place_);
  const std::vector<std::string> places = places_.List();
  messenger_ = MessengerFolder(window_, places.empty() ? std::string() : places.front());
  if (!places_.Problem().empty()) boxes_.ShowMessage(places_.Problem(), kErrorStyle);
}

void Form1::Command1_Click(std::string_view txtEmail) {
  const std::vector<std::string> searched = places_.List();
  const AccountSearch search = FindAccountFolders(txtEmail, searched, window_);
  if (search.found.empty()) {
    if (search.error) {
      ShowFailure("The MSN Messenger folder could not be read.", search.unreadable.host,
                  search.error);
    } else {
      boxes_.ShowMessage(NotFoundText(places_.SearchedNote(searched)), kErrorStyle);
    }
    return;
  }

  // The first place whose Winks are there to delete, else the first that has the account. The
  // number offered is one less than the files found, and a lone file counts as none.
  const AccountFolder* chosen = nullptr;
  FolderPath winks;
  int shown = 0;
  for (const AccountFolder& found : search.found) {
    FolderPath folder = WinksFolder(found.account);
    const CountResult counted = FileCountPl(WinksPattern(folder), true, true);
    if (counted.error) {
      ShowFailure("The Winks folder could not be read.", folder.host, counted.error);
      return;
    }
    if (chosen == nullptr || counted.count - 1 >= 1) {
      chosen = &found;
      winks = std::move(folder);
      shown = counted.count - 1;
      if (shown >= 1) break;
    }
  }
  messenger_ = chosen->messenger;
  account_ = chosen->account;
  if (shown < 1) {
    boxes_.ShowMessage(kNoWinks, kErrorStyle);
    return;
  }
  // Where a place has a name of its own (a Wine prefix), the user sees which folder goes.
  std::string question = ConfirmationText(shown);
  if (!chosen->place.empty()) question += "\r\n\r\n" + winks.host;
  if (boxes_.ShowMessage(question, kConfirmStyle) != kIdYes) return;

  // Success is what the disk shows afterwards, never only what the delete said.
  const WinksLeft left = DeleteWinks(winks);
  if (left.count > 0) {
    ShowFailure(std::to_string(left.count) + " of the Winks could not be deleted. The first:",
                left.first_path, left.error);
  } else if (left.error) {
    ShowFailure("The Winks could not be deleted.", winks.host, left.error);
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
  text += path;
  text += "\r\n";
  text += Reason(error);
  boxes_.ShowMessage(text, kErrorStyle);
}

}  // namespace kestrova
