// Translations on Windows: the catalogues compiled from po/ into the program as RCDATA
// resources named for their language ("pt_BR", "de"), chosen by the user's interface language.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/translation.h"

namespace kestrova {
namespace {

// A compiled gettext catalogue (.mo): its originals sorted, each with its translation.
class Catalogue {
 public:
  // Takes the catalogue in `data`, which lives as long as the program; an unreadable one
  // translates nothing.
  void Open(const unsigned char* data, std::size_t size) {
    if (size < 28 || Word(data, 0) != 0x950412de) return;
    const std::uint32_t count = Word(data, 8);
    const std::uint32_t originals = Word(data, 12);
    const std::uint32_t translations = Word(data, 16);
    if (originals > size || translations > size || count > (size - originals) / 8 ||
        count > (size - translations) / 8) {
      return;
    }
    data_ = data;
    size_ = size;
    count_ = count;
    originals_ = originals;
    translations_ = translations;
  }

  // The translation of `english`, or nullptr when the catalogue has none.
  const char* Find(const char* english) const {
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      const char* original = Entry(originals_, middle);
      if (original == nullptr) return nullptr;
      const int order = std::strcmp(english, original);
      if (order == 0) {
        const char* translation = Entry(translations_, middle);
        return translation != nullptr && *translation != '\0' ? translation : nullptr;
      }
      if (order < 0) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return nullptr;
  }

 private:
  static std::uint32_t Word(const unsigned char* data, std::size_t at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
           static_cast<std::uint32_t>(data[at + 3]) << 24;
  }

  // The text of entry `index` in the table at `table`, checked to lie within the catalogue
  // and to end with its NUL.
  const char* Entry(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = Word(data_, table + 8 * index);
    const std::uint32_t offset = Word(data_, table + 8 * index + 4);
    if (offset > size_ || length >= size_ - offset || data_[offset + length] != '\0') {
      return nullptr;
    }
    return reinterpret_cast<const char*>(data_ + offset);
  }

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

Catalogue& ChosenCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

// The language's catalogue in the program's resources, by its name ("pt_BR", "pt").
bool OpenResource(const std::wstring& name) {
  const HRSRC found = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) return false;
  const HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  ChosenCatalogue().Open(static_cast<const unsigned char*>(data), SizeofResource(nullptr, found));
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
  // for the language and country comes first, then the one for the language alone.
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

}  // namespace kestrova
