// The main window's behaviour: the Delete Winks command, the link and the close.
#include "window/form1.h"

#include <string>
#include <utility>

#include "platform/text/display_path.h"
#include "window/dialog_layout.h"
#include "winks/account_winks.h"

namespace kestrova {

void Form1::Form_Load() {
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

void Form1::DeleteWinksOf(std::string_view txtEmail) {
  const PlaceList searched = places_.List();
  const WinksFound winks = FindAccountFolder(txtEmail, searched.places);
  if (winks.error == WinksError::kAccountNotFound) {
    boxes_.ShowMessage(NotFoundText(txtEmail, searched, bool(places_.Refused().error)), kErrorStyle);
    return;
  }
  if (winks.error) {
    boxes_.ShowMessage(
        winks.data_folder
            ? MessengerUnreadableText(winks.store->messenger, winks.folder.host, winks.error)
            : WinksUnreadableText(winks.folder.host, winks.error),
        kErrorStyle);
    return;
  }
  if (winks.shown < 1) {
    boxes_.ShowMessage(NoWinksText(), kErrorStyle);
    return;
  }
  // Where a place has a name of its own (a Wine prefix), and for a store whose question always
  // names it, the user sees which folder goes: on Linux the real folder, on Windows as Windows
  // names it.
  std::string question = ConfirmationText(winks.shown);
  if (winks.place_named || winks.store->confirmation_names_folder) {
    question += "\r\n\r\n" + DisplayPath(winks.folder.host);
  }
  if (boxes_.ShowMessage(question, kConfirmStyle) != kIdYes) return;

  // Success is what the disk shows afterwards, never only what the delete said.
  const WinksLeft left = DeleteWinks(winks.folder, *winks.store);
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
  const std::error_code launched = launch_(command_line, kShowMaximized, on_failure);
  if (launched && on_failure) on_failure(launched);
}

void Form1::ShowWebsiteFailure(const std::error_code& error) {
  boxes_.ShowMessage(WebsiteFailureText(WebSiteAddress, error), kErrorStyle);
}

}  // namespace kestrova
