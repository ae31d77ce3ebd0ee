#include "window/gtk/dialog_css.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace kestrova::gtk {
namespace {

// GTK reports a style sheet's mistakes through this signal and then ignores the rule, so a
// typo would otherwise only show as a wrongly drawn window.
std::vector<std::string> ParsingErrors(void (*load)(GtkCssProvider*, const std::string&),
                                       const std::string& sheet) {
  std::vector<std::string> errors;
  GtkCssProvider* provider = gtk_css_provider_new();
  g_signal_connect(provider, "parsing-error",
                   G_CALLBACK(+[](GtkCssProvider*, GtkCssSection* section, GError* error,
                                  std::vector<std::string>* found) {
                     found->push_back("line " +
                                      std::to_string(gtk_css_section_get_start_line(section) + 1) +
                                      ": " + error->message);
                   }),
                   &errors);
  load(provider, sheet);
  g_object_unref(provider);
  return errors;
}

TEST(DialogCss, BothSheetsParseWithoutErrors) {
  const std::string written = DialogCss("\"Tahoma\", sans-serif", 8.25, ControlColours{});
  EXPECT_EQ(ParsingErrors(+[](GtkCssProvider* provider, const std::string& css) {
              gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
            }, written), std::vector<std::string>{}) << written;
  EXPECT_EQ(ParsingErrors(+[](GtkCssProvider* provider, const std::string& path) {
              gtk_css_provider_load_from_resource(provider, path.c_str());
            }, kControlsStyleSheet), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestrova::gtk
