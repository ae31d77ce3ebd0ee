// How a started program ended, in English for logs.
#include "platform/program_launch.h"

#include <string>

namespace kestrova {
namespace {

class ProgramEndingCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "kestrova.program-ending"; }
  std::string message(int value) const override {
    switch (static_cast<ProgramEnding>(value)) {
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
};

}  // namespace

const std::error_category& ProgramEndingCategory() {
  static const ProgramEndingCategoryImpl category;
  return category;
}

std::error_code make_error_code(ProgramEnding ending) {
  return {static_cast<int>(ending), ProgramEndingCategory()};
}

}  // namespace kestrova
