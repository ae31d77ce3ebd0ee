// Prints, as a Markdown table, the dialog font size that the GTK program chooses in each
// language at 96, 120 and 144 dpi, measured as the program measures on the screen, and whether
// its labels run on below their boxes; names every text that does not fit at 7 points or more,
// and exits 1 when there is one. Needs a display.
//   kestrova-font-sizes CATALOGUE_FOLDER LANGUAGE...
// CATALOGUE_FOLDER holds <language>/LC_MESSAGES/kestrova.mo; the first row is English.
#include <gtk/gtk.h>
#include <libintl.h>
#include <pango/pangocairo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/dialog_layout.h"
#include "window/font_fit.h"
#include "window/gtk/font_measure.h"
#include "window/gtk/wine_fonts.h"

namespace {

constexpr int kResolutions[] = {96, 120, 144};
using kestrova::kSmallestReadablePoints;
constexpr char kDomain[] = "kestrova";

// Translates from here on into `language`'s catalogue; "en" has none, so English stays.
void UseLanguage(const char* language) {
  // gettext honours LANGUAGE under C.UTF-8; setting the domain again drops what it had looked
  // up in the language before.
  setenv("LANGUAGE", language, 1);
  textdomain(kDomain);
}

// The texts that do not show whole at `points`, even in the room below the labels' boxes.
std::vector<std::string> Cut(PangoContext* context, const std::string& family, double points,
                             int dpi) {
  std::vector<std::string> cut;
  for (const kestrova::ControlEntry& control : kestrova::kControls) {
    if (kestrova::ShowsWholeText(control) &&
        !kestrova::gtk::ControlTextFits(context, control, family, points, dpi,
                                  kestrova::LabelRoom::kBoxAndBelow)) {
      cut.emplace_back(kestrova::ShownText(control));
    }
  }
  return cut;
}

}  // namespace

int main(int argc, char** argv) {
  kestrova::gtk::AddWineTahoma();
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "kestrova-font-sizes: no display to measure on\n");
    return 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: kestrova-font-sizes CATALOGUE_FOLDER LANGUAGE...\n");
    return 2;
  }
  std::setlocale(LC_ALL, "C.UTF-8");
  bindtextdomain(kDomain, argv[1]);
  bind_textdomain_codeset(kDomain, "UTF-8");

  std::vector<const char*> languages{"en"};
  languages.insert(languages.end(), argv + 2, argv + argc);
  const std::string family = kestrova::gtk::DialogFontFamilies();
  const kestrova::gtk::ScreenFonts screen;
  std::printf("| language | 96 dpi | 120 dpi | 144 dpi |\n| --- | --- | --- | --- |\n");
  std::string problems;
  for (const char* language : languages) {
    UseLanguage(language);
    std::printf("| %s |", language);
    for (const int dpi : kResolutions) {
      PangoContext* context = screen.CreateContext(pango_cairo_font_map_get_default());
      pango_cairo_context_set_resolution(context, dpi);
      const kestrova::DialogFont font = kestrova::gtk::FitFont(context, family, dpi);
      if (font.points < kSmallestReadablePoints) {
        problems += std::string(language) + " at " + std::to_string(dpi) +
                    " dpi, cut off at 7 points:";
        for (const std::string& text : Cut(context, family, kSmallestReadablePoints, dpi)) {
          problems += " \"" + text + "\"";
        }
        problems += "\n";
      }
      g_object_unref(context);
      std::printf(" %g%s%s |", font.points,
                  font.room == kestrova::LabelRoom::kBoxAndBelow ? ", below the boxes" : "",
                  font.points < kSmallestReadablePoints ? ", too small" : "");
    }
    std::printf("\n");
  }
  std::fputs(problems.c_str(), stdout);
  return problems.empty() ? 0 : 1;
}
