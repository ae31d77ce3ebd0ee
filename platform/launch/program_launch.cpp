// How a started program ended, in English for logs.
#include "platform/launch/program_launch.h"

#include <string>

namespace kestrova {
const char* ReasonCategoryName(ProgramEnding) { return "kestrova.program-ending"; }

std::string ReasonMessage(ProgramEnding ending) {
  switch (ending) {
    case ProgramEnding::kBadArguments:
      return "xdg-open refused its arguments";
    case ProgramEnding::kFileNotFound:
      return "xdg-open found no such file";
    case ProgramEnding::kNoProgram:
      return "xdg-open found no program to open it";
    case ProgramEnding::kActionFailed:
      return "the program that xdg-open started to open it failed";
    case ProgramEnding::kKilled:
      return "the program was ended by a signal";
    case ProgramEnding::kFailed:
      break;
  }
  return "the program ended with a failure status";
}

}  // namespace kestrova
