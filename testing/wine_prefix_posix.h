// For tests: Wine prefixes as Wine leaves them, made in test folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "testing/test_folders.h"

namespace kestrova::testing {

// The Windows user of the prefixes that MakeWinePrefix makes.
inline constexpr char kPrefixUser[] = "kestrova";

// Makes `relative` in `folder` a prefix (empty: the folder itself): system.reg, a user.reg
// whose AppData is C:\users\kestrova\AppData\Roaming and whose Local AppData is
// C:\users\kestrova\AppData\Local, those folders, and dosdevices/c: leading to drive_c. Gives
// the prefix's path.
std::filesystem::path MakeWinePrefix(const TestFolder& folder, std::string_view relative = {});

// The account folder of `sign_in_name` in such a prefix, relative to the prefix, with '/'.
std::string AccountInPrefix(std::string_view sign_in_name);

// Windows Live Messenger's account folder named `folder_name` (a sign-in name) in such a
// prefix, relative to the prefix, with '/'.
std::string LiveAccountInPrefix(std::string_view folder_name);

}  // namespace kestrova::testing
