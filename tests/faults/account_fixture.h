// The fault tests' stage: a Messenger folder with one account in a real temporary folder, a
// Form1 looking at it, and message boxes that a test scripts and reads back.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testing/scripted_boxes.h"
#include "testing/test_folders.h"
#include "tests/faults/tree_snapshot.h"
#include "window/form1.h"

namespace kestrova::faults {

using testing::AnswerNo;
using testing::ScriptedBoxes;
using testing::ShownBox;

class AccountFixture {
 public:
  explicit AccountFixture(std::string_view sign_in_name = "someone@example.com");

  // Paths relative to the test folder: "Messenger/<number>/" and ".../Winks3/".
  const std::string& account() const { return account_; }
  const std::string& winks() const { return winks_; }

  // Creates Winks3 files of these names (and Winks3 itself), each holding its own name. The
  // fixture starts with the account folder only.
  void AddWinks(std::initializer_list<std::string_view> names) const;
  void AddWinks(const std::vector<std::string>& names) const;

  // Presses Delete Winks with the fixture's sign-in name.
  void Press() { form.Command1_Click(sign_in_name_); }

  TreeSnapshot Snapshot() const { return SnapshotTree(folder.path()); }
  // The relative paths of these Winks3 entries, for DiffExceptRemoved.
  std::set<std::string> InWinks(const std::vector<std::string>& names) const;

  testing::TestFolder folder;
  ScriptedBoxes boxes;
  Form1 form{boxes};

 private:
  std::string sign_in_name_;
  std::string account_;
  std::string winks_;
};

}  // namespace kestrova::faults
