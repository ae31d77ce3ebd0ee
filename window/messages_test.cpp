#include "window/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "platform/files/folder.h"
#include "winks/account_winks.h"

namespace kestrova {
namespace {

// Each of Kestrova's own reasons has the user's words (English here), whatever its log line;
// the system's reasons keep the system's words, without a trailing line break.
TEST(ReasonText, GivesEachReasonItsWords) {
  struct Case {
    std::error_code reason;
    std::string words;
  };
  const Case cases[] = {
      {WinksError::kStillThere, "It is still there after the delete."},
      {DeletionRefusal::kWineFollowsLink,
       "It is a symbolic link, and Wine would delete the file it points to instead."},
      {std::make_error_code(std::errc::permission_denied),
       std::make_error_code(std::errc::permission_denied).message()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReasonText(c.reason), c.words) << c.reason.category().name() << " "
                                             << c.reason.value();
  }
  const std::string system = ReasonText(std::make_error_code(std::errc::io_error));
  ASSERT_FALSE(system.empty());
  EXPECT_NE(system.back(), '\n');
}

// A name that begins or ends with a space gets a closing sentence saying so, after whatever
// else the box says, whether or not it names the places searched.
TEST(NotFoundText, PointsOutASpaceAtEitherEndOfTheName) {
  struct Case {
    const char* typed;
    bool stray_space;
  };
  const Case cases[] = {
      {" abc", true}, {"abc ", true}, {" abc ", true}, {"  ", true},
      {"abc", false}, {"a b c", false}, {"", false},
  };
  const std::string pointed_out = "\r\n\r\n" + std::string(kStraySpace);
  const PlaceList prefixes = {{"/home/ana/.wine"}, {}};
  const PlaceList unnamed = {{""}, {}};
  const std::string said[] = {NotFoundText("abc", prefixes, false),
                              NotFoundText("abc", prefixes, true),
                              NotFoundText("abc", unnamed, false)};
  for (const Case& c : cases) {
    const std::string added = c.stray_space ? pointed_out : "";
    EXPECT_EQ(NotFoundText(c.typed, prefixes, false), said[0] + added) << '"' << c.typed << '"';
    EXPECT_EQ(NotFoundText(c.typed, prefixes, true), said[1] + added) << '"' << c.typed << '"';
    EXPECT_EQ(NotFoundText(c.typed, unnamed, false), said[2] + added) << '"' << c.typed << '"';
  }
}

}  // namespace
}  // namespace kestrova
