// Kestrova's Linux program: the dialog in GTK 3, over the same behaviour as the Windows one.
#include <gtk/gtk.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include "kestrova_version.h"

#include "platform/text/translation.h"
#include "window/dialog_layout.h"
#include "window/form1.h"
#include "window/gtk/app_icon.h"
#include "window/gtk/dialog_controls.h"
#include "window/gtk/dialog_style.h"
#include "window/gtk/main_window.h"
#include "window/gtk/message_boxes.h"
#include "window/gtk/x_errors.h"

namespace {

// What the command line asks for.
struct Options {
  std::optional<std::string> prefix;  // --prefix DIR, possibly empty
  bool version = false;
};

// How a command line that cannot be read ends the program, as for most command-line tools.
constexpr int kUsageError = 2;

// Says on standard error why the command line cannot be read, and where the options are.
void RefuseCommandLine(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n%s\n", g_get_prgname(), reason.c_str(),
               kestrova::Translate("Run 'kestrova --help' to see the options."));
}

// Reads the command line with GLib's parser, GTK's own options among them (they take effect
// when GTK starts); `--help` and its kin print their page and exit here, with no display.
// nullopt, once RefuseCommandLine has said why, for a line that cannot be read.
std::optional<Options> ReadOptions(int& argc, char**& argv) {
  gchar* prefix = nullptr;
  gboolean version = FALSE;
  const GOptionEntry entries[] = {
      {"prefix", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_FILENAME, &prefix,
       N_("Search only the Wine prefix DIR for Messenger's data"), N_("DIR")},
      {"version", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_NONE, &version,
       N_("Print the version and exit"), nullptr},
      {}};
  GOptionContext* context = g_option_context_new(nullptr);
  g_option_context_set_translation_domain(context, "kestrova");
  g_option_context_set_summary(
      context, N_("Delete all the Winks of an MSN Messenger 7 or Windows Live Messenger account."));
  g_option_context_add_main_entries(context, entries, nullptr);
  // GTK's group lists its options under --help-all and --help-gtk; GDK has its --display
  // shown beside the program's own.
  g_option_context_add_group(context, gtk_get_option_group(FALSE));
  GError* error = nullptr;
  const bool parsed = g_option_context_parse(context, &argc, &argv, &error);
  g_option_context_free(context);

  std::optional<Options> options;
  if (!parsed) {
    RefuseCommandLine(error->message);
    g_error_free(error);
  } else if (argc > 1) {
    // The window opens no file or address: a stray word is most likely a mistyped option.
    RefuseCommandLine(std::string(kestrova::Translate("Unexpected argument:")) + " " + argv[1]);
  } else {
    options = Options{prefix != nullptr ? std::optional<std::string>(prefix) : std::nullopt,
                      version != FALSE};
  }
  g_free(prefix);
  return options;
}

// The answer to `kestrova --version`, given before any display is opened.
int PrintVersion() {
  std::printf("kestrova %s\n", KESTROVA_VERSION);
  return 0;
}

// GLib's help pages, printed without GLib's own flush, which would spend the reason a write
// failed before CheckStandardOutput could give it.
void PrintToStandardOutput(const gchar* text) { std::fputs(text, stdout); }

// Run at exit, also after GLib has printed a help page and exited: what was printed but could
// not be written (a full disk, a closed pipe) is said on standard error, and the exit status
// is 1, as for any command-line tool.
void CheckStandardOutput() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno != 0 ? errno : EIO;
  if (flushed && !std::ferror(stdout)) return;
  std::fprintf(stderr, "%s: %s\n", g_get_prgname(), g_strerror(error));
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  g_set_prgname("kestrova");
  g_set_print_handler(PrintToStandardOutput);
  std::atexit(CheckStandardOutput);
  kestrova::LoadTranslations();
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) return kUsageError;
  if (options->version) return PrintVersion();
  gtk_init(&argc, &argv);
  kestrova::gtk::LetXErrorsPass();
  g_set_application_name(std::string(kestrova::kCaption).c_str());

  const int dpi = kestrova::gtk::ScreenDpi();
  // The font is set up and fitted on a second processor while GTK reads the theme, which needs
  // no fonts.
  std::future<kestrova::gtk::FittedFont> font =
      std::async(std::launch::async, kestrova::gtk::FitDialogFontAside,
                 kestrova::gtk::ScreenFonts(), dpi, kestrova::gtk::WindowScale());
  const kestrova::gtk::ThemeColours theme = kestrova::gtk::ReadThemeColours();
  const kestrova::gtk::FittedFont fitted = font.get();
  const double points = fitted.points;
  kestrova::gtk::ApplyDialogStyle(fitted, theme);
  kestrova::gtk::SetDefaultWindowIcon();
  kestrova::gtk::MessageBoxesGtk boxes;
  kestrova::Form1 form(boxes);
  if (options->prefix) form.NamePlace(*options->prefix);
  kestrova::gtk::MainWindow window(form, boxes, dpi, points);
  window.Show();
  return window.Run();
}
