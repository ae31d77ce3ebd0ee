// The account fixture's parts that every platform shares.
#include "testing/account_fixture.h"

#include "testing/account_place.h"

namespace kestrova::testing {

AccountFixture::AccountFixture(std::string_view sign_in_name)
    : sign_in_name_(sign_in_name),
      place_(std::make_unique<AccountPlace>(PlaceOfAccount(sign_in_name))),
      account_(place_->account),
      winks_(account_ + "Winks3/"),
      folder(place_->root) {
  pointed_ = PointProgramAt(folder);
  folder.MakeFolder(account_);
  form.Form_Load(nullptr);
}

AccountFixture::~AccountFixture() = default;

std::string AccountFixture::place() const {
  return place_->named ? folder.path().string() : std::string();
}

std::string AccountFixture::Confirmation(int shown) const {
  std::string text = ConfirmationText(shown);
  if (place_->named) text += "\r\n\r\n" + folder.Text(winks_);
  return text;
}

std::string AccountFixture::NotFound() const {
  std::string text(kAccountNotFound);
  if (place_->named) text += "\r\n\r\nWine prefixes searched:\r\n" + place();
  return text;
}

void AccountFixture::AddWinks(std::initializer_list<std::string_view> names) const {
  folder.MakeFolder(winks_);
  for (const std::string_view name : names) folder.WriteFile(winks_ + std::string(name), name);
}

void AccountFixture::AddWinks(const std::vector<std::string>& names) const {
  folder.MakeFolder(winks_);
  for (const std::string& name : names) folder.WriteFile(winks_ + name, name);
}

}  // namespace kestrova::testing
