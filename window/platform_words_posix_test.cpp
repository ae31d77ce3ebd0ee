#include "window/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "platform/app_data_places.h"
#include "platform/program_launch.h"

namespace kestrova {
namespace {

// The reasons that only the Linux program meets have the user's words too (English here),
// whatever their log lines.
TEST(ReasonText, GivesTheLinuxReasonsTheirWords) {
  struct Case {
    std::error_code reason;
    std::string words;
  };
  const Case cases[] = {
      {ProgramEnding::kBadArguments, "xdg-open refused its arguments"},
      {ProgramEnding::kFileNotFound, "xdg-open found no such file"},
      {ProgramEnding::kNoProgram, "xdg-open found no program to open it"},
      {ProgramEnding::kActionFailed, "The program that xdg-open started to open it failed"},
      {ProgramEnding::kFailed, "The program ended with a failure status"},
      {ProgramEnding::kKilled, "The program was ended by a signal"},
      {PlaceRefusal::kNoFolderGiven, "The --prefix option needs the folder of a Wine prefix."},
      {PlaceRefusal::kFolderMissing, "The folder given with --prefix does not exist:"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReasonText(c.reason), c.words) << c.reason.category().name() << " "
                                             << c.reason.value();
  }
}

}  // namespace
}  // namespace kestrova
