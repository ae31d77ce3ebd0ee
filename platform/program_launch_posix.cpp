// Starting a program on Linux: posix_spawnp with an argument vector (no shell), and a
// detached thread that reaps the child so that it never lingers as a zombie.
#include "platform/program_launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <thread>

#include "platform/ascii.h"

extern char** environ;

namespace kestrova {
namespace {

// The desktop's opener of web addresses and files stands in for the Windows shell.
constexpr std::string_view kShellProgram = "explorer.exe";
constexpr char kOpener[] = "xdg-open";

// The child starts with no blocked signals and default handlers, whatever the toolkit set up.
struct SpawnAttributes {
  posix_spawnattr_t attributes;
  SpawnAttributes() {
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
};

}  // namespace

LaunchResult LaunchCommand(std::string_view command_line, int /*window_style*/) {
  // Window styles mean nothing to a Linux program; the browser picks its own size.
  LaunchResult result;
  const std::size_t space = command_line.find(' ');
  std::string program(command_line.substr(0, space));
  std::string argument(space == std::string_view::npos ? std::string_view()
                                                       : command_line.substr(space + 1));
  // An argument vector ends each string at a NUL, which would silently change the command.
  if (program.empty() || command_line.find('\0') != std::string_view::npos) {
    result.error = std::make_error_code(std::errc::invalid_argument);
    return result;
  }
  if (EqualsIgnoringAsciiCase(program, kShellProgram)) program = kOpener;

  char* argv[] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};
  SpawnAttributes spawn;
  pid_t pid = 0;
  const int failure =
      posix_spawnp(&pid, program.c_str(), nullptr, &spawn.attributes, argv, environ);
  if (failure != 0) {
    result.error = std::error_code(failure, std::generic_category());
    return result;
  }
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the program still runs, and is reaped when Kestrova exits.
  }
  result.task_id = pid;
  return result;
}

}  // namespace kestrova
