#include "window/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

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

}  // namespace
}  // namespace kestrova
