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
  form.Form_Load();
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

const TestFolder& AccountFixture::AddLiveAccount(std::string_view folder_name) {
  if (!live_) {
    live_.emplace(PlaceOfLiveAccount(folder, folder_name.empty() ? sign_in_name_ : folder_name));
  }
  return *live_;
}

void AccountFixture::AddLiveFiles(std::initializer_list<std::string_view> names) {
  const TestFolder& live = AddLiveAccount();
  live.MakeFolder(kLiveWinks);
  for (const std::string_view name : names) {
    live.WriteFile(kLiveWinks + std::string(name), name);
  }
}

void AccountFixture::AddLiveWinks(std::initializer_list<std::string_view> base_names) {
  for (const std::string_view base : base_names) {
    const std::string name(base);
    AddLiveFiles({name + ".dt2", name + ".id2", name + ".png"});
  }
}

bool AccountFixture::HasLiveFile(std::string_view name) const {
  return live_ && live_->Exists(kLiveWinks + std::string(name));
}

std::string AccountFixture::LiveConfirmation(int shown) const {
  return ConfirmationText(shown) + "\r\n\r\n" + (live_ ? live_->Text(kLiveWinks) : std::string());
}

}  // namespace kestrova::testing
