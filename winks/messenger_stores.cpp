// What the rows of the store table mean where a field alone cannot say it.
#include "winks/messenger_stores.h"

#include "account/account_number.h"
#include "platform/text/file_names.h"
#include "platform/places/app_data_folder.h"

namespace kestrova {
namespace {

// The application-data folder as the shell hands it over: written into a buffer of 255
// spaces and cut at its NUL. Without a folder the buffer is left as it was, and names none.
std::optional<std::string> AppDataThroughBuffer(const std::string& place) {
  const std::optional<std::string> folder = AppDataFolder(place);
  if (!folder) return std::nullopt;
  std::string buffer(255, ' ');
  WriteAppDataBuffer(*folder, buffer);
  return TrimAtNull(buffer);
}

}  // namespace

std::optional<std::string> MessengerDataFolder(const MessengerStore& store,
                                               const std::string& place) {
  const std::optional<std::string> data = store.data_folder == DataFolder::kAppDataThroughBuffer
                                              ? AppDataThroughBuffer(place)
                                              : LocalAppDataFolder(place);
  if (!data) return std::nullopt;
  return *data + std::string(store.messenger_folder);
}

std::optional<std::string> AccountFolderOf(const MessengerStore& store,
                                             std::string_view sSignInName) {
  if (store.account_naming == AccountNaming::kAccountNumber) {
    return AccountFolderName(CalcMSNID(sSignInName));
  }
  // Messenger names the folder by the sign-in name as typed, letter case aside. A name that
  // could not be one folder name (a path, "..", a wildcard) would reach another folder.
  if (!IsOneFolderName(sSignInName)) return std::nullopt;
  return std::string(sSignInName);
}

std::string_view WinkOf(const MessengerStore& store, std::string_view file) {
  if (!store.wink_is_base_name) return file;
  return file.substr(0, file.rfind('.'));
}

}  // namespace kestrova
