// Where each platform's account fixture puts the account, and how it points the program there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "testing/account_fixture.h"
#include "testing/test_folders.h"

namespace kestrova::testing {

struct AccountPlace {
  std::filesystem::path root;  // the fixture's folder; empty for a fresh temporary one
  std::string account;         // the account folder relative to it, ending with '/'
  bool named;                  // the place has a name the boxes show (a Wine prefix)
};

// Where the account of `sign_in_name` goes.
AccountPlace PlaceOfAccount(std::string_view sign_in_name);

// Where Windows Live Messenger's account folder named `folder_name` goes, for a fixture whose
// folder is `folder`.
std::filesystem::path PlaceOfLiveAccount(const TestFolder& folder, std::string_view folder_name);

// Makes `folder` the place that the program searches, for as long as the result lives.
std::shared_ptr<void> PointProgramAt(const TestFolder& folder);

}  // namespace kestrova::testing
