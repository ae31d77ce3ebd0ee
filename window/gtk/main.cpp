// Kestrova's Linux program: the dialog in GTK 3, over the same behaviour as the Windows one.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "kestrova_version.h"

#include "window/dialog_layout.h"
#include "window/form1.h"
#include "window/gtk/app_icon.h"
#include "window/gtk/dialog_controls.h"
#include "window/gtk/dialog_style.h"
#include "window/gtk/main_window.h"
#include "window/gtk/message_boxes.h"
#include "window/gtk/wine_fonts.h"

namespace {

// The prefix named with `--prefix DIR` (or `--prefix=DIR`), the one option the program reads;
// an empty text when the folder is missing after it, nullopt when the option is not given.
std::optional<std::string> PrefixOption(int argc, char** argv) {
  constexpr std::string_view kOption = "--prefix";
  std::optional<std::string> prefix;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption) {
      prefix = i + 1 < argc ? argv[++i] : "";
    } else if (argument.substr(0, kOption.size() + 1) == "--prefix=") {
      prefix = std::string(argument.substr(kOption.size() + 1));
    }
  }
  return prefix;
}

bool AsksForVersion(int argc, char** argv) {
  return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

// The answer to `kestrova --version`, given before any display is opened; 1 when it could not
// be written (a closed or full standard output).
int PrintVersion() {
  const bool written = std::printf("kestrova %s\n", KESTROVA_VERSION) > 0;
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForVersion(argc, argv)) return PrintVersion();
  g_set_prgname("kestrova");
  kestrova::gtk::AddWineTahoma();
  // GTK reads none of the command line: its options are not the program's.
  gtk_init(nullptr, nullptr);
  g_set_application_name(std::string(kestrova::kCaption).c_str());

  const int dpi = kestrova::gtk::ScreenDpi();
  kestrova::gtk::ApplyDialogStyle(dpi);
  kestrova::gtk::SetDefaultWindowIcon();
  kestrova::gtk::MessageBoxesGtk boxes;
  kestrova::Form1 form(boxes);
  if (std::optional<std::string> prefix = PrefixOption(argc, argv)) form.NamePlace(*prefix);
  kestrova::gtk::MainWindow window(form, boxes, dpi);
  window.Show();
  return window.Run();
}
