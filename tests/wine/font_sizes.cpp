// Prints the dialog font's size that the Windows program chooses in each language whose
// catalogue the build made, with Wine's own Tahoma (fonts-wine): the program's own fitting
// (window/win/font_measure.cpp) over the texts of each catalogue in turn. A "+" after a size:
// the wrapping labels run on below their boxes, the texts being too long for them at 7 points.
//     font_sizes.exe <catalogue folder> [dots per inch...]      (96 by default)
// Run under Wine by tests/wine/font-sizes.sh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/mo_catalogue.h"
#include "platform/text/translation.h"
#include "window/win/dialog_fonts.h"
#include "window/win/font_measure.h"

namespace kestrova {
namespace {

MoCatalogue& Shown() {
  static MoCatalogue catalogue;
  return catalogue;
}

}  // namespace

// The program's lookups, over the catalogue being measured instead of the user's language.
const char* Translate(const char* english) {
  const char* translation = Shown().Find(english);
  return translation != nullptr ? translation : english;
}

const char* TranslateForm(const char* singular, const char* plural, unsigned long long number) {
  const char* translation = Shown().FindPlural(singular, number);
  if (translation != nullptr) return translation;
  return number == 1 ? singular : plural;
}

}  // namespace kestrova

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: font_sizes <catalogue folder> [dots per inch...]\n");
    return 2;
  }
  std::vector<int> dpis;
  for (int i = 2; i < argc; ++i) dpis.push_back(std::wcstol(argv[i], nullptr, 10));
  if (dpis.empty()) dpis.push_back(96);
  // Wine's Tahoma for this process, as the screenshots and the scaling test have it.
  for (const wchar_t* file : {L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf",
                              L"Z:\\usr\\share\\wine\\fonts\\tahomabd.ttf"}) {
    if (AddFontResourceExW(file, FR_PRIVATE, nullptr) == 0) {
      std::fwprintf(stderr, L"font_sizes: no %ls (fonts-wine)\n", file);
      return 1;
    }
  }
  std::vector<std::filesystem::path> catalogues = {{}};  // English first
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.path().extension() == ".mo") catalogues.push_back(entry.path());
  }
  std::sort(catalogues.begin() + 1, catalogues.end());

  std::printf("%-10s", "language");
  for (int dpi : dpis) std::printf("  %3d dpi          ", dpi);
  std::printf("\n");
  const kestrova::win::DialogFace face;
  for (const std::filesystem::path& catalogue : catalogues) {
    std::ifstream in(catalogue, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    kestrova::Shown() = kestrova::MoCatalogue(
        {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    const std::string name = catalogue.empty() ? "English" : catalogue.stem().string();
    if (!catalogue.empty() && kestrova::Shown().entries() == 0) {
      std::fprintf(stderr, "font_sizes: %s is no catalogue\n", catalogue.string().c_str());
      return 1;
    }
    std::printf("%-10s", name.c_str());
    for (int dpi : dpis) {
      const kestrova::DialogFont font = kestrova::win::FitFont(face, dpi);
      const int pixels = kestrova::PointsToPixels(font.points, dpi);
      std::printf("  %2d px (%5.2f pt)%s", pixels, pixels * 72.0 / dpi,
                  font.room == kestrova::LabelRoom::kBox ? "" : "+");
    }
    std::printf("\n");
  }
  return 0;
}
