#include "platform/text/display_path.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

// A name from an old disk or a Latin-1 home folder is shown as text, each byte that is not
// UTF-8 as U+FFFD; a name that is already UTF-8 is shown as it is.
TEST(DisplayPath, ShowsEveryPathAsValidUtf8) {
  const struct {
    std::string host;
    std::string shown;
  } cases[] = {
      {"/home/ana/.wine/", "/home/ana/.wine/"},
      {"/home/pr\xc3\xa9" "fixe/drive_c/", "/home/pr\xc3\xa9" "fixe/drive_c/"},
      {"/home/pr\xe9" "fixe/drive_c/", "/home/pr\xef\xbf\xbd" "fixe/drive_c/"},
      {"/w/Winks3/\x80" "bad\xff.dt2", "/w/Winks3/\xef\xbf\xbd" "bad\xef\xbf\xbd.dt2"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string shown = DisplayPath(c.host);
    EXPECT_EQ(shown, c.shown) << c.host;
    EXPECT_TRUE(g_utf8_validate(shown.data(), static_cast<gssize>(shown.size()), nullptr))
        << c.host;
  }
}

}  // namespace
}  // namespace kestrova
