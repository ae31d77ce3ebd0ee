// The main window's behaviour, free of any toolkit: what its Load, Delete Winks, link and
// Unload events do. A front end reads its controls, calls these, and paints the message boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/places/app_data_places.h"
#include "platform/message_box.h"
#include "platform/launch/program_launch.h"
#include "window/messages.h"

namespace kestrova {

inline constexpr int kErrorStyle = kMbOk + kMbIconError;
inline constexpr int kInformationStyle = kMbOk + kMbIconInformation;
inline constexpr int kConfirmStyle = kMbYesNo + kMbIconWarning + kMbDefButton2;

// How the window starts another program: LaunchCommand, or a test's stand-in.
using Launcher = std::function<std::error_code(std::string_view command_line, int window_style,
                                               LaunchFailed on_failure)>;

class Form1 {
 public:
  explicit Form1(MessageBoxes& boxes, Launcher launch = LaunchCommand)
      : boxes_(boxes), launch_(std::move(launch)) {}

  // The place named on the command line (Linux's --prefix), to be set before Load.
  void NamePlace(std::string place) { named_place_ = std::move(place); }

  // Load: reads which places to search before the window is first shown, and says so in an
  // error box when a place named at start cannot be searched.
  void Form_Load();
  // The Delete Winks command for the sign-in name typed in txtEmail. It acts on the first
  // store whose account has Winks to delete, else on the first that holds the account: place
  // by place, and in each place MSN 7's store before Windows Live's. Each
  // run ends with one message box, except when the user declines the confirmation; a platform
  // failure is shown in an error box and the window carries on. A press that arrives while
  // the command runs (from behind one of its boxes) is dropped.
  void Command1_Click(std::string_view txtEmail);
  // The link: opens the web site, and says so in an error box when it cannot, also when the
  // opener gives up later, unless the window has been unloaded by then.
  void Label10_Click();
  // Unload: opens the web site on the way out; the close always goes ahead, silently. It
  // runs once: a later call, as a second close request may make, does nothing.
  void Form_Unload();
  // Whether Unload has run: the window is closing, and nothing more is to be done for it.
  bool Unloaded() const { return unloaded_; }

 private:
  void DeleteWinksOf(std::string_view txtEmail);
  // Launches the browser on the web site, without waiting for it; a failure, at once or
  // later, goes to `on_failure` when one is given.
  void VisitWebsite(const LaunchFailed& on_failure);
  void ShowWebsiteFailure(const std::error_code& error);

  MessageBoxes& boxes_;
  Launcher launch_;
  std::optional<std::string> named_place_;
  AppDataPlaces places_;
  bool unloaded_ = false;
  bool command_running_ = false;
};

}  // namespace kestrova
