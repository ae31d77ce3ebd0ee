// The main window's behaviour: the Delete Winks command, the link and the close.
#include "window/form1.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/display_path.h"
#include "window/dialog_layout.h"
#include "winks/winks_files.h"

namespace kestrova {

void Form1::Form_Load(NativeWindow window) {
  window_ = window;
  places_.Load(named_place_);
  if (places_.Refused().error) {
    boxes_.ShowMessage(RefusedPlaceText(places_.Refused()), kErrorStyle);
  }
}

void Form1::Command1_Click(std::string_view txtEmail) {
  // The boxes are modal, but a press queued behind one (a second click before the
  // confirmation came up) is handed over while this one runs: it is dropped.
  if (command_running_) return;
  command_running_ = true;
  DeleteWinksOf(txtEmail);
  command_running_ = false;
}

Form1::WinksToDelete Form1::FindAccountFolder(std::string_view sSignInName,
                                              const std::vector<std::string>& searched) {
  const AccountSearch search = FindAccountFolders(sSignInName, searched, window_);
  if (search.found.empty()) {
    if (search.error) {
      return {search.unreadable, 0, false, {}, Stop::kMessengerFolderUnreadable, search.error};
    }
    return {{}, 0, false, {}, Stop::kNotFound, {}};
  }
  // Place by place, MSN 7's store before Windows Live's, as the lookup gives them.
  std::vector<StoredAccount> account_folders;
  for (const AccountFolder& found : search.found) {
    account_folders.push_back({found.account, found.store});
  }
  WinksChoice choice = ChooseWinks(account_folders);
  if (choice.error) {
    return {std::move(choice.folder), 0, false, account_folders[choice.place].store,
            Stop::kWinksFolderUnreadable, choice.error};
  }
  const AccountFolder& chosen = search.found[choice.place];
  return {std::move(choice.folder), choice.shown, !chosen.place.empty(), chosen.store,
          Stop::kNone, {}};
}

void Form1::DeleteWinksOf(std::string_view txtEmail) {
  const std::vector<std::string> searched = places_.List();
  const WinksToDelete winks = FindAccountFolder(txtEmail, searched);
  switch (winks.stop) {
    case Stop::kNone:
      break;
    case Stop::kNotFound:
      boxes_.ShowMessage(NotFoundText(searched, bool(places_.Refused().error)), kErrorStyle);
      return;
    case Stop::kMessengerFolderUnreadable:
      boxes_.ShowMessage(MessengerUnreadableText(winks.folder.host, winks.error), kErrorStyle);
      return;
    case Stop::kWinksFolderUnreadable:
      boxes_.ShowMessage(WinksUnreadableText(winks.folder.host, winks.error), kErrorStyle);
      return;
  }
  if (winks.shown < 1) {
    boxes_.ShowMessage(NoWinksText(), kErrorStyle);
    return;
  }
  // Where a place has a name of its own (a Wine prefix), and for every Windows Live store, the
  // user sees which folder goes: on Linux the real folder, on Windows as Windows names it.
  std::string question = ConfirmationText(winks.shown);
  if (winks.place_named || winks.store == MessengerStore::kWindowsLive) {
    question += "\r\n\r\n" + DisplayPath(winks.folder.host);
  }
  if (boxes_.ShowMessage(question, kConfirmStyle) != kIdYes) return;

  // Success is what the disk shows afterwards, never only what the delete said.
  const WinksLeft left = DeleteWinks(winks.folder, winks.store);
  if (left.count > 0) {
    boxes_.ShowMessage(WinksLeftText(left.count, left.first_path, left.error), kErrorStyle);
  } else if (left.error) {
    boxes_.ShowMessage(WinksNotDeletedText(winks.folder.host, left.error), kErrorStyle);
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
  boxes_.ShowMessage(WebsiteFailureText(WebSiteAddress, error), kErrorStyle);
}

}  // namespace kestrova
