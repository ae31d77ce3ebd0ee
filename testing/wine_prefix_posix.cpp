// Wine prefixes for tests.
#include "testing/wine_prefix_posix.h"

#include "account/account_number.h"

namespace kestrova::testing {
namespace {

constexpr char kAppData[] = "drive_c/users/kestrova/AppData/Roaming/";
constexpr char kLocalAppData[] = "drive_c/users/kestrova/AppData/Local/";
constexpr char kUserReg[] =
    "WINE REGISTRY Version 2\n\n#arch=win64\n\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
    "1700000000\n"
    "\"AppData\"=\"C:\\\\users\\\\kestrova\\\\AppData\\\\Roaming\"\n"
    "\"Local AppData\"=\"C:\\\\users\\\\kestrova\\\\AppData\\\\Local\"\n";

}  // namespace

std::filesystem::path MakeWinePrefix(const TestFolder& folder, std::string_view relative) {
  const std::string base = relative.empty() ? std::string() : std::string(relative) + "/";
  folder.WriteFile(base + "system.reg", "WINE REGISTRY Version 2\n");
  folder.WriteFile(base + "user.reg", kUserReg);
  folder.MakeFolder(base + kAppData);
  folder.MakeFolder(base + kLocalAppData);
  folder.MakeFolder(base + "dosdevices");
  const std::filesystem::path prefix =
      relative.empty() ? folder.path() : folder.path() / relative;
  std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
  return prefix;
}

std::string AccountInPrefix(std::string_view sign_in_name) {
  return std::string(kAppData) + "Microsoft/MSN Messenger/" +
         AccountFolderName(CalcMSNID(sign_in_name)) + "/";
}

std::string LiveAccountInPrefix(std::string_view folder_name) {
  return std::string(kLocalAppData) + "Microsoft/Messenger/" + std::string(folder_name) + "/";
}

}  // namespace kestrova::testing
