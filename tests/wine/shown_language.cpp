// Reading the catalogue of the run's language from the build folder, once.
#include "tests/wine/shown_language.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/mo_catalogue.h"
#include "tests/wine/e2e_fixture.h"

namespace kestrova::e2e {
namespace {

struct Language {
  std::string name;
  std::string bytes;  // the catalogue's, which MoCatalogue reads in place
  MoCatalogue catalogue;
};

// The catalogue folder's Unix path, as the test script gives it, seen through drive Z:.
std::filesystem::path CatalogueFolder() {
  const char* unix_path = std::getenv("KESTROVA_CATALOGUES");
  if (!unix_path || !*unix_path) return {};
  std::wstring path = L"Z:" + Wide(unix_path);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

const Language& RunLanguage() {
  static const Language* const language = [] {
    auto* chosen = new Language;
    const std::string locale = RunLocale();
    const std::string language_and_country = locale.substr(0, locale.find_first_of(".@"));
    const std::string language_alone =
        language_and_country.substr(0, language_and_country.find('_'));
    const std::filesystem::path folder = CatalogueFolder();
    if (folder.empty()) return chosen;
    for (const std::string& name : {language_and_country, language_alone}) {
      std::ifstream in(folder / (name + ".mo"), std::ios::binary);
      if (!in) continue;
      chosen->name = name;
      chosen->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      chosen->catalogue = MoCatalogue(
          {reinterpret_cast<const unsigned char*>(chosen->bytes.data()), chosen->bytes.size()});
      break;
    }
    return chosen;
  }();
  return *language;
}

}  // namespace

std::string RunLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

const std::string& ShownCatalogue() { return RunLanguage().name; }

std::wstring Shown(std::string_view english) {
  const std::string text(english);
  const char* translation = RunLanguage().catalogue.Find(text.c_str());
  return Wide(translation ? translation : text);
}

std::wstring ShownWithNumber(std::string_view english, unsigned long long number) {
  const std::string text(english);
  const char* translation = RunLanguage().catalogue.FindPlural(text.c_str(), number);
  std::wstring shown = Wide(translation ? translation : text);
  const size_t at = shown.find(L"%d");
  if (at != std::wstring::npos) shown.replace(at, 2, std::to_wstring(number));
  return shown;
}

}  // namespace kestrova::e2e
