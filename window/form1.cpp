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
  std::string text(Translate(kAccountNotFound));
  if (!searched_note.empty()) text += "\r\n\r\n" + searched_note;
  return text;
}

}  // namespace

std::string ConfirmationText(int shown) {
  return TranslateNumber(N_("There are %d Winks for that user."), shown) + "\r\n" +
         Translate("Would you like to delete all of them? (This includes the default MSN "
                   "Messenger Winks)");
}

std::string WinksDeletedText() {
  return std::string(Translate("Winks deleted!")) + "\r\n" +
         Translate("You should now restart MSN Messenger.");
}

void Form1::Form_Load(NativeWindow window) {
  window_ = window;
  places_.Load(named_place_);
  const std::vector<std::string> places = places_.List();
  messenger_ = MessengerFolder(window_, places.empty() ? std::string() : places.front());
  if (!places_.Problem().empty()) boxes_.ShowMessage(places_.Problem(), kErrorStyle);
}

void Form1::Command1_Click(std::string_view txtEmail) {
  // The boxes are modal, but a press queued behind one (a second click before the
  // confirmation came up) is handed over while this one runs: it is dropped.
  if (command_running_) return;
  command_running_ = true;
  DeleteWinksOf(txtEmail);
  command_running_ = false;
}

std::optional<Form1::WinksToDelete> Form1::FindAccountFolder(std::string_view sSignInName) {
  const std::vector<std::string> searched = places_.List();
  const AccountSearch search = FindAccountFolders(sSignInName, searched, window_);
  if (search.found.empty()) {
    if (search.error) {
      ShowFailure(Translate("The MSN Messenger folder could not be read."), search.unreadable.host,
                  search.error);
    } else {
      boxes_.ShowMessage(NotFoundText(places_.SearchedNote(searched)), kErrorStyle);
    }
    return std::nullopt;
  }
  // The first store whose Winks are there to delete (in each place MSN 7's, then Windows
  // Live's), else the first that has the account.
  const AccountFolder* chosen = nullptr;
  WinksToDelete winks;
  for (const AccountFolder& found : search.found) {
    FolderPath folder = WinksFolder(found.account, found.store);
    const CountResult counted = FileCountPl(WinksPattern(folder, found.store), true, true);
    if (counted.error) {
      ShowFailure(Translate("The Winks folder could not be read."), folder.host, counted.error);
      return std::nullopt;
    }
    // MSN 7 offers one less than the files found, and a lone file counts as none; Windows
    // Live's animations are its Winks, one for one.
    const int shown = found.store == MessengerStore::kMsn7 ? counted.count - 1 : counted.count;
    if (chosen != nullptr && shown < 1) continue;
    chosen = &found;
    winks = {std::move(folder), shown, !found.place.empty(), found.store};
    if (winks.shown >= 1) break;
  }
  messenger_ = chosen->messenger;
  account_ = chosen->account;
  return winks;
}

void Form1::DeleteWinksOf(std::string_view txtEmail) {
  const std::optional<WinksToDelete> winks = FindAccountFolder(txtEmail);
  if (!winks) return;
  if (winks->shown < 1) {
    boxes_.ShowMessage(Translate(kNoWinks), kErrorStyle);
    return;
  }
  // Where a place has a name of its own (a Wine prefix), and for every Windows Live store, the
  // user sees which folder goes: on Linux the real folder, on Windows as Windows names it.
  std::string question = ConfirmationText(winks->shown);
  if (winks->place_named || winks->store == MessengerStore::kWindowsLive) {
    question += "\r\n\r\n" + winks->folder.host;
  }
  if (boxes_.ShowMessage(question, kConfirmStyle) != kIdYes) return;

  // Success is what the disk shows afterwards, never only what the delete said.
  const WinksLeft left = DeleteWinks(winks->folder, winks->store);
  if (left.count > 0) {
    ShowFailure(TranslateNumber(N_("%d of the Winks could not be deleted. The first:"), left.count),
                left.first_path, left.error);
  } else if (left.error) {
    ShowFailure(Translate("The Winks could not be deleted."), winks->folder.host, left.error);
  } else {
    boxes_.ShowMessage(WinksDeletedText(), kInformationStyle);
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
  boxes_.ShowMessage(std::string(Translate("The web site could not be opened:")) + "\r\n" +
                         std::string(WebSiteAddress) +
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
