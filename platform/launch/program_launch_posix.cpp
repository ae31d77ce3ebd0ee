// Starting a program on Linux: posix_spawnp with an argument vector (no shell), and a GLib
// child watch that reaps the child from the main loop and learns how it ended.
#include "platform/launch/program_launch.h"

#include <glib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <utility>

#include "platform/text/ascii.h"

extern char** environ;

namespace kestrova {
namespace {

// The desktop's opener of web addresses and files stands in for the Windows shell.
constexpr std::string_view kShellProgram = "explorer.exe";
constexpr char kOpener[] = "xdg-open";

// What a wait status says of the program's end: nothing when it succeeded.
std::error_code ErrorOfEnding(int wait_status, bool is_opener) {
  ProgramEnding ending = ProgramEnding::kFailed;
  if (WIFEXITED(wait_status)) {
    const int status = WEXITSTATUS(wait_status);
    if (status == 0) return {};
    if (is_opener && status <= static_cast<int>(ProgramEnding::kActionFailed)) {
      ending = static_cast<ProgramEnding>(status);
    }
  } else if (WIFSIGNALED(wait_status)) {
    ending = ProgramEnding::kKilled;
  }
  return ending;
}

struct Watch {
  bool is_opener;
  LaunchFailed on_failure;
};

void OnEnded(GPid /*pid*/, gint wait_status, gpointer data) {
  const Watch& watch = *static_cast<const Watch*>(data);
  if (!watch.on_failure) return;
  if (const std::error_code error = ErrorOfEnding(wait_status, watch.is_opener)) {
    watch.on_failure(error);
  }
}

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

std::error_code LaunchCommand(std::string_view command_line, int /*window_style*/,
                              LaunchFailed on_failure) {
  // Window styles mean nothing to a Linux program; the browser picks its own size.
  const std::size_t space = command_line.find(' ');
  std::string program(command_line.substr(0, space));
  std::string argument(space == std::string_view::npos ? std::string_view()
                                                       : command_line.substr(space + 1));
  // An argument vector ends each string at a NUL, which would silently change the command.
  if (program.empty() || command_line.find('\0') != std::string_view::npos) {
    return {std::make_error_code(std::errc::invalid_argument)};
  }
  if (EqualsIgnoringAsciiCase(program, kShellProgram)) program = kOpener;

  char* argv[] = {program.data(), argument.empty() ? nullptr : argument.data(), nullptr};
  SpawnAttributes spawn;
  pid_t pid = 0;
  const int failure =
      posix_spawnp(&pid, program.c_str(), nullptr, &spawn.attributes, argv, environ);
  if (failure != 0) return {std::error_code(failure, std::generic_category())};
  // The watch also reaps the child, so that it never lingers as a zombie; one still running
  // when the main loop stops is left to the system once Kestrova has exited.
  g_child_watch_add_full(G_PRIORITY_DEFAULT, pid, OnEnded,
                         new Watch{program == kOpener, std::move(on_failure)},
                         [](gpointer watch) { delete static_cast<Watch*>(watch); });
  return {};
}

}  // namespace kestrova
