// A Messenger account where the program looks for it, with a Form1 that has loaded there and
// message boxes that a test scripts and reads back.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/scripted_boxes.h"
#include "testing/test_folders.h"
#include "window/form1.h"

namespace kestrova::testing {

struct AccountPlace;

// Where the account of a sign-in name goes: on Linux a throwaway Wine prefix that WINEPREFIX
// names while the fixture lives, on Windows the user's own application-data folder. The
// fixture starts with the account folder alone, and everything it made goes with it.
class AccountFixture {
 public:
  explicit AccountFixture(std::string_view sign_in_name = "someone@example.com");
  ~AccountFixture();
  AccountFixture(const AccountFixture&) = delete;
  AccountFixture& operator=(const AccountFixture&) = delete;

  const std::string& sign_in_name() const { return sign_in_name_; }
  // Paths relative to `folder`, ending with '/': the account folder and its Winks3 folder.
  const std::string& account() const { return account_; }
  const std::string& winks() const { return winks_; }

  // The place that holds the account, by the name the program gives it.
  std::string place() const;
  // The confirmation that a press asks with for `shown` Winks of this account, and the box
  // for a sign-in name that has no account here.
  std::string Confirmation(int shown) const;
  std::string NotFound() const;

  // Creates Winks3 files of these names (and Winks3 itself), each holding its own name.
  void AddWinks(std::initializer_list<std::string_view> names) const;
  void AddWinks(const std::vector<std::string>& names) const;
  bool HasWink(std::string_view name) const { return folder.Exists(winks_ + std::string(name)); }

  // Windows Live Messenger's store of the account, beside MSN 7's: its account folder, named
  // `folder_name` (the sign-in name when empty), gone with the fixture. Made once; later
  // calls give the same folder.
  const TestFolder& AddLiveAccount(std::string_view folder_name = {});
  // Creates ObjectStore/Winks3 files of these names in that account (made if need be), each
  // holding its own name; the same three parts of a Wink each for AddLiveWinks.
  void AddLiveFiles(std::initializer_list<std::string_view> names);
  void AddLiveWinks(std::initializer_list<std::string_view> base_names);
  // The Windows Live Winks3 folder's path relative to the live account folder, ending in '/'.
  static constexpr char kLiveWinks[] = "ObjectStore/Winks3/";
  bool HasLiveFile(std::string_view name) const;
  // The confirmation for `shown` Winks of the Windows Live store: the Winks3 folder follows.
  std::string LiveConfirmation(int shown) const;

  // Presses Delete Winks with the fixture's sign-in name.
  void Press() { form.Command1_Click(sign_in_name_); }

 private:
  std::string sign_in_name_;
  std::unique_ptr<AccountPlace> place_;
  std::string account_;
  std::string winks_;

 public:
  TestFolder folder;
  ScriptedBoxes boxes;
  Form1 form{boxes};

 private:
  std::shared_ptr<void> pointed_;  // what points the program at `folder`, while it lives
  std::optional<TestFolder> live_;  // Windows Live's account folder, once made
};

}  // namespace kestrova::testing
