// Translations on Linux: gettext, with the catalogues beside the program in its build folder,
// else in the share/locale folder of the prefix it is installed in.
#include "platform/text/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

namespace kestrova {
namespace {

constexpr char kDomain[] = "kestrova";

std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path beside = program.parent_path() / "locale";
  if (std::filesystem::is_directory(beside, error)) return beside;
  return program.parent_path().parent_path() / "share" / "locale";
}

}  // namespace

void LoadTranslations() {
  std::setlocale(LC_ALL, "");
  const std::filesystem::path folder = CatalogueFolder();
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  textdomain(kDomain);
}

const char* Translate(const char* english) { return dgettext(kDomain, english); }

const char* TranslateForm(const char* singular, const char* plural, unsigned long long number) {
  // gettext's count is an unsigned long, 32 bits on some machines: a larger count is many.
  const unsigned long long largest = std::numeric_limits<unsigned long>::max();
  return dngettext(kDomain, singular, plural,
                   static_cast<unsigned long>(std::min(number, largest)));
}

}  // namespace kestrova
