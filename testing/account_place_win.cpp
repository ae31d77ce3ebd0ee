// The account fixture on Windows: the account folder itself, in the user's application data.
#include <filesystem>

#include "account/account_number.h"
#include "platform/places/app_data_folder.h"
#include "platform/text/wide_text_win.h"
#include "testing/account_place.h"

namespace kestrova::testing {

AccountPlace PlaceOfAccount(std::string_view sign_in_name) {
  const std::filesystem::path app_data(Widen(AppDataFolder({}).value_or(".")));
  return {app_data / L"Microsoft" / L"MSN Messenger" /
              Widen(AccountFolderName(CalcMSNID(sign_in_name))),
          "", false};
}

std::filesystem::path PlaceOfLiveAccount(const TestFolder& /*folder*/,
                                         std::string_view folder_name) {
  const std::filesystem::path local(Widen(LocalAppDataFolder({}).value_or(".")));
  return local / L"Microsoft" / L"Messenger" / Widen(folder_name);
}

std::shared_ptr<void> PointProgramAt(const TestFolder& /*folder*/) { return nullptr; }

}  // namespace kestrova::testing
