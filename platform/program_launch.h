// Starting another program from a command line, without waiting for it.
#pragma once

#include <string_view>
#include <system_error>

namespace kestrova {

// The window style that opens the started program's window maximised.
inline constexpr int kShowMaximized = 3;

struct LaunchResult {
  long long task_id = 0;  // the started process's id
  std::error_code error;
};

// Starts the program named by the command line's first word with the rest of the line as its
// one argument, never through a shell, and returns at once. "explorer.exe" names the desktop's
// opener of web addresses and files where the system has no program of that name.
LaunchResult LaunchCommand(std::string_view command_line, int window_style);

}  // namespace kestrova
