// The account fixture on Linux: a Wine prefix in the fixture's folder, as Wine leaves one.
#include "testing/account_place.h"
#include "testing/scoped_environment_posix.h"
#include "testing/wine_prefix_posix.h"

namespace kestrova::testing {

AccountPlace PlaceOfAccount(std::string_view sign_in_name) {
  return {{}, AccountInPrefix(sign_in_name), true};
}

std::filesystem::path PlaceOfLiveAccount(const TestFolder& folder, std::string_view folder_name) {
  return folder.path() / LiveAccountInPrefix(folder_name);
}

std::shared_ptr<void> PointProgramAt(const TestFolder& folder) {
  MakeWinePrefix(folder);
  return std::make_shared<ScopedEnvironment>("WINEPREFIX", folder.path().c_str());
}

}  // namespace kestrova::testing
