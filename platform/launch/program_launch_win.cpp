// Starting a program with CreateProcessW, without waiting for it.
#include "platform/launch/program_launch.h"

#include <windows.h>

#include <string>

#include "platform/text/wide_text_win.h"

namespace kestrova {

std::error_code LaunchCommand(std::string_view command_line, int window_style,
                              LaunchFailed /*on_failure*/) {
  // `on_failure` is never called: explorer.exe's exit code says nothing of whether the page
  // opened. CreateProcessW may write into the command line, so it gets a copy of its own.
  std::wstring line = Widen(command_line);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(window_style);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return {std::error_code(static_cast<int>(GetLastError()), std::system_category())};
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

}  // namespace kestrova
