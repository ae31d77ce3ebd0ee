// WinePrefix: $WINEPREFIX, else ~/.wine.
#include "platform/wine_prefix_posix.h"

#include <gtest/gtest.h>

#include "testing/scoped_environment_posix.h"

namespace kestrova {
namespace {

using testing::ScopedEnvironment;

TEST(WinePrefix, IsWineprefixElseDotWineInHome) {
  ScopedEnvironment home("HOME", "/home/alice");
  {
    ScopedEnvironment prefix("WINEPREFIX", "/srv/prefixes/messenger");
    EXPECT_EQ(WinePrefix(), "/srv/prefixes/messenger");
  }
  {
    ScopedEnvironment prefix("WINEPREFIX", "");
    EXPECT_EQ(WinePrefix(), "/home/alice/.wine");
  }
  {
    ScopedEnvironment prefix("WINEPREFIX", nullptr);
    EXPECT_EQ(WinePrefix(), "/home/alice/.wine");
  }
}

}  // namespace
}  // namespace kestrova
