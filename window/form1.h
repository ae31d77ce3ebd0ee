// The main window's behaviour, free of any toolkit: what its Load, Delete Winks, link and
// Unload events do. A front end reads its controls, calls these, and paints the message boxes.
#pragma once

#include <string>
#include <string_view>

#include "account/account_folders.h"
#include "platform/message_box.h"
#include "platform/native_window.h"

namespace kestrova {

inline constexpr std::string_view kAccountNotFound =
    "That account could not be found on this computer!";
inline constexpr std::string_view kNoWinks = "No Winks exist for this user!";
inline constexpr std::string_view kWinksDeleted =
    "Winks deleted!\r\nYou should now restart MSN Messenger.";
inline constexpr int kConfirmStyle = kMbYesNo + kMbIconWarning + kMbDefButton2;

// The confirmation text for `shown` Winks.
std::string ConfirmationText(int shown);

class Form1 : public AccountFolders {
 public:
  explicit Form1(MessageBoxes& boxes) : boxes_(boxes) {}

  // Load: finds the Messenger data folder before the window is first shown, and says so in
  // an error box when a place named at start cannot be searched.
  void Form_Load(NativeWindow window);
  // The Delete Winks command for the sign-in name typed in txtEmail. Each run ends with one
  // message box, except when the user declines the confirmation; a platform failure is shown
  // in an error box and the window carries on.
  void Command1_Click(std::string_view txtEmail);
  // The link: opens the web site, and says so in an error box when it cannot.
  void Label10_Click();
  // Unload: opens the web site on the way out; the close always goes ahead, silently.
  void Form_Unload();

 private:
  // Launches the browser on the web site, without waiting for it; a failure is shown in an
  // error box when `report_failure` is set.
  void VisitWebsite(bool report_failure);
  void ShowFailure(std::string_view what, std::string_view path, const std::error_code& error);

  MessageBoxes& boxes_;
};

}  // namespace kestrova
