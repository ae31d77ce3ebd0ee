// Translations on Windows: the catalogues compiled from po/ into the program as RCDATA
// resources named for their language ("pt_BR", "de"), chosen by the user's interface language.
#include <windows.h>

#include <string>

#include "platform/text/mo_catalogue.h"
#include "platform/text/translation.h"

namespace kestrova {
namespace {

MoCatalogue& ChosenCatalogue() {
  static MoCatalogue catalogue;
  return catalogue;
}

// Chooses the catalogue compiled into the program under `name` ("pt_BR", "pt"), when there is
// one. Resource names are matched without regard to case.
bool OpenResource(const std::wstring& name) {
  const HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) return false;
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  ChosenCatalogue() =
      MoCatalogue({static_cast<const unsigned char*>(data), SizeofResource(nullptr, found)});
  return true;
}

std::wstring LocaleText(LCID locale, LCTYPE what) {
  wchar_t text[16] = {};
  if (GetLocaleInfoW(locale, what, text, 16) == 0) return {};
  return text;
}

}  // namespace

void LoadTranslations() {
  // The interface language as ISO codes: Brazil's Portuguese is "pt" and "BR". The catalogue
  // for the language and country comes first, then the one for the language alone; any other
  // language stays English.
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  const std::wstring language = LocaleText(locale, LOCALE_SISO639LANGNAME);
  if (language.empty()) return;
  const std::wstring country = LocaleText(locale, LOCALE_SISO3166CTRYNAME);
  if (!country.empty() && OpenResource(language + L"_" + country)) return;
  OpenResource(language);
}

const char* Translate(const char* english) {
  const char* translation = ChosenCatalogue().Find(english);
  return translation != nullptr ? translation : english;
}

const char* TranslateForm(const char* singular, const char* plural, unsigned long long number) {
  const char* translation = ChosenCatalogue().FindPlural(singular, number);
  if (translation != nullptr) return translation;
  return number == 1 ? singular : plural;
}

}  // namespace kestrova
