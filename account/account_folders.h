// Where Messenger keeps its per-user data, and whether a sign-in name has an account folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/app_data_places.h"
#include "platform/native_window.h"

namespace kestrova {

inline constexpr std::string_view kMessengerFolder = "\\Microsoft\\MSN Messenger\\";

// The two folder paths of the main window, in backslash text, and the places searched for
// them: on Windows the one profile, on Linux every Wine prefix that Kestrova knows of.
class AccountFolders {
 public:
  AccountFolders() = default;
  // The program goes back to the system's default place when the lookup that chose another
  // ends.
  ~AccountFolders();
  AccountFolders(const AccountFolders&) = delete;
  AccountFolders& operator=(const AccountFolders&) = delete;

  // The place named on the command line (Linux's --prefix), to be set before Load.
  void NamePlace(std::string place) { named_place_ = std::move(place); }

  // Makes `messenger_path` (ending with a backslash) the one Messenger data folder that
  // lookups search, with no places behind it: for a caller that knows the folder already.
  // Called instead of Load.
  void UseMessengerPath(std::string messenger_path);

  // Reads which places to search, and fills sMessengerPath with the first one's
  // application-data folder followed by "\Microsoft\MSN Messenger\". When there is no
  // application-data folder, what stands before that is a run of spaces, which names no
  // folder, so a lookup there simply finds nothing.
  void LoadMessengerPath(NativeWindow owner);

  // True when the sign-in name's account folder exists in one of the places, searched in
  // order as they are now; the first that has it wins, and sMessengerPath and sAccountPath
  // then describe that place, which the file services reach from then on. An empty account
  // folder still counts as found. On false sAccountPath keeps its old value, and the earlier
  // place stays in use. `error` is set, and false returned, when no place has the account and
  // a Messenger folder could not be read; sMessengerPath and the place in use are then that
  // folder's. Without Load, the folder given to UseMessengerPath alone is searched.
  bool FindAccountFolder(std::string_view sSignInName, std::error_code& error);

  // Why a place named at start was refused; empty when none was.
  const std::string& PlaceProblem() const { return places_.Problem(); }
  // What to add to the not-found text about the places that the last lookup searched; empty
  // when there is nothing to add (see AppDataPlaces::SearchedNote), and before Load.
  std::string SearchedPlacesNote() const {
    return loaded_ ? places_.SearchedNote(searched_) : std::string();
  }

  // The Messenger data folder; ends with a backslash. Empty before Load.
  const std::string& sMessengerPath() const { return messenger_path_; }
  // Empty, or sMessengerPath + account number + backslash.
  const std::string& sAccountPath() const { return account_path_; }

 private:
  std::string messenger_path_;
  std::string account_path_;
  NativeWindow owner_ = nullptr;
  bool loaded_ = false;
  std::optional<std::string> named_place_;
  AppDataPlaces places_;
  std::string chosen_place_;  // the place that sMessengerPath describes
  std::vector<std::string> searched_;
};

}  // namespace kestrova
