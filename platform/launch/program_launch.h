// Starting another program from a command line, without waiting for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "platform/reasons.h"

namespace kestrova {

// The window style that opens the started program's window maximised.
inline constexpr int kShowMaximized = 3;

// How a started program ended unsuccessfully. The first four are xdg-open's own exit statuses;
// any other program's non-zero status is only kFailed. message() gives an English line, for logs.
enum class ProgramEnding {
  kBadArguments = 1,
  kFileNotFound = 2,
  kNoProgram = 3,
  kActionFailed = 4,
  kFailed,
  kKilled,
};

const char* ReasonCategoryName(ProgramEnding);
std::string ReasonMessage(ProgramEnding ending);

// Told why a program that did start has ended unsuccessfully.
using LaunchFailed = std::function<void(std::error_code)>;

// Starts the program named by the command line's first word with the rest of the line as its
// one argument, never through a shell, and returns at once. "explorer.exe" names the desktop's
// opener of web addresses and files where the system has no program of that name. Where the
// way the program ends tells whether it did its work (Linux), `on_failure`, when given, is
// called from the program's main loop if it ends unsuccessfully; a start that fails is only
// the returned error.
std::error_code LaunchCommand(std::string_view command_line, int window_style,
                              LaunchFailed on_failure = {});

}  // namespace kestrova

template <>
struct std::is_error_code_enum<kestrova::ProgramEnding> : std::true_type {};
