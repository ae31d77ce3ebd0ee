// The fault tests' stage.
#include "tests/faults/account_fixture.h"

#include "account/account_number.h"

namespace kestrova::faults {

AccountFixture::AccountFixture(std::string_view sign_in_name)
    : sign_in_name_(sign_in_name),
      account_("Messenger/" + AccountFolderName(CalcMSNID(sign_in_name)) + "/"),
      winks_(account_ + "Winks3/") {
  folder.MakeFolder(account_);
  form.UseMessengerPath(folder.Text("Messenger/"));
}

void AccountFixture::AddWinks(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) folder.WriteFile(winks_ + std::string(name), name);
}

void AccountFixture::AddWinks(const std::vector<std::string>& names) const {
  for (const std::string& name : names) folder.WriteFile(winks_ + name, name);
}

std::set<std::string> AccountFixture::InWinks(const std::vector<std::string>& names) const {
  std::set<std::string> paths;
  for (const std::string& name : names) paths.insert(winks_ + name);
  return paths;
}

}  // namespace kestrova::faults
