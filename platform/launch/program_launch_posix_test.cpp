// LaunchCommand on Linux, against stand-in programs first on PATH: an xdg-open that records
// what it was given, and programs that end as each test says.
#include "platform/launch/program_launch.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/scoped_environment_posix.h"
#include "testing/test_folders.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TestFolder;

// Waits (up to a generous limit, for a loaded machine) until `done` holds.
bool WaitUntil(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Runs the default main context, as the window's main loop does, until `done` holds or a
// generous limit for a loaded machine passes; whether `done` holds.
bool IterateUntil(const std::function<bool()>& done) {
  bool late = false;
  const guint limit = g_timeout_add_seconds(
      30,
      [](gpointer late) -> gboolean {
        *static_cast<bool*>(late) = true;
        return G_SOURCE_REMOVE;
      },
      &late);
  while (!done() && !late) g_main_context_iteration(nullptr, TRUE);
  if (!late) g_source_remove(limit);
  return done();
}

// A test folder whose bin/ is first on PATH, for stand-in programs.
class StandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeFolder("bin");
    path_.emplace("PATH", (folder_.path() / "bin").string().append(":/usr/bin:/bin").c_str());
  }

  void AddProgram(const std::string& name, std::string_view script) const {
    folder_.WriteFile("bin/" + name, script);
    fs::permissions(folder_.path() / "bin" / name, fs::perms::owner_all);
  }

  TestFolder folder_;
  std::optional<ScopedEnvironment> path_;
};

// An xdg-open that waits for a gate file, then writes the number of its arguments and each
// argument, NUL-terminated, to a record file.
class FakeOpener : public StandIns {
 protected:
  void SetUp() override {
    StandIns::SetUp();
    AddProgram("xdg-open",
               "#!/bin/sh\n"
               "while [ ! -e \"$KESTROVA_TEST_GATE\" ]; do sleep 0.01; done\n"
               "printf '%s\\0' \"$#\" \"$@\" > \"$KESTROVA_TEST_RECORD.part\"\n"
               "mv \"$KESTROVA_TEST_RECORD.part\" \"$KESTROVA_TEST_RECORD\"\n");
    gate_.emplace("KESTROVA_TEST_GATE", (folder_.path() / "gate").c_str());
    record_.emplace("KESTROVA_TEST_RECORD", (folder_.path() / "record").c_str());
  }

  void OpenGate() const { folder_.WriteFile("gate"); }

  // The arguments that the stand-in recorded, once it has.
  std::optional<std::vector<std::string>> Recorded() const {
    const fs::path record = folder_.path() / "record";
    if (!WaitUntil([&] { return fs::exists(record); })) return std::nullopt;
    std::ifstream file(record, std::ios::binary);
    std::vector<std::string> arguments;
    std::string count;
    std::getline(file, count, '\0');
    for (std::string argument; std::getline(file, argument, '\0');) {
      arguments.push_back(argument);
    }
    EXPECT_EQ(count, std::to_string(arguments.size())) << "an argument held a NUL?";
    return arguments;
  }

  std::optional<ScopedEnvironment> gate_, record_;
};

TEST_F(FakeOpener, PassesTheRestOfTheLineAsOneUnchangedArgument) {
  const std::string trap = (folder_.path() / "trap").string();
  struct Case {
    std::string command_line;
    std::vector<std::string> arguments;
  };
  const std::string hostile = "https://kestrova.example/?a=1&b=$(touch " + trap + ");`touch " +
                              trap + "` 'q' \"z\"  two  spaces | * ~ \\";
  const Case cases[] = {
      {"explorer.exe https://kestrova.example", {"https://kestrova.example"}},
      {"EXPLORER.EXE https://kestrova.example", {"https://kestrova.example"}},
      {"explorer.exe " + hostile, {hostile}},
      {"explorer.exe  leading space", {" leading space"}},
      {"explorer.exe", {}},
  };
  for (const Case& c : cases) {
    fs::remove(folder_.path() / "gate");
    fs::remove(folder_.path() / "record");
    const std::error_code launched = LaunchCommand(c.command_line, kShowMaximized);
    ASSERT_FALSE(launched) << c.command_line << ": " << launched.message();
    // The call has returned while the program still waits at its gate.
    EXPECT_FALSE(fs::exists(folder_.path() / "record"));
    OpenGate();
    EXPECT_EQ(Recorded(), c.arguments) << c.command_line;
  }
  EXPECT_FALSE(fs::exists(trap)) << "something ran the argument through a shell";
}

// An xdg-open, and another program, that write their process id to the file "pid" and then
// end as KESTROVA_TEST_END says: with that exit status, or killed by a signal.
class EndingPrograms : public StandIns {
 protected:
  void SetUp() override {
    StandIns::SetUp();
    const std::string script =
        "#!/bin/sh\n"
        "echo $$ > \"$KESTROVA_TEST_PID.part\" && mv \"$KESTROVA_TEST_PID.part\" "
        "\"$KESTROVA_TEST_PID\"\n"
        "[ \"$KESTROVA_TEST_END\" = signal ] && kill -KILL $$\n"
        "exit \"$KESTROVA_TEST_END\"\n";
    AddProgram("xdg-open", script);
    AddProgram("other-program", script);
    pid_file_.emplace("KESTROVA_TEST_PID", (folder_.path() / "pid").c_str());
  }

  // Launches `command_line` with its program to end as `end` says, and gathers what the
  // failure callback is told; without `callback` no failure callback is given, as the close
  // gives none.
  std::error_code Launch(const std::string& command_line, const char* end, bool callback = true) {
    ScopedEnvironment ending("KESTROVA_TEST_END", end);
    fs::remove(folder_.path() / "pid");
    LaunchFailed on_failure;
    if (callback) on_failure = [this](std::error_code error) { told_.push_back(error); };
    return LaunchCommand(command_line, kShowMaximized, std::move(on_failure));
  }

  // Runs the main loop until the program last launched is reaped (an unreaped one lingers in
  // /proc as a zombie), then lets the loop finish what is ready; whether it was reaped. The
  // watch hears how the program ended in the same turn of the loop that reaps it.
  bool RunUntilReaped() {
    std::string process;
    const bool reaped = IterateUntil([&] {
      std::ifstream pid(folder_.path() / "pid");
      if (process.empty() && !std::getline(pid, process)) return false;
      return !fs::exists("/proc/" + process);
    });
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    return reaped;
  }

  std::optional<ScopedEnvironment> pid_file_;
  std::vector<std::error_code> told_;
};

// Each end is told from the main loop, with its meaning, to the callback when there is one;
// without one (the close's launch) an unsuccessful end is only reaped.
TEST_F(EndingPrograms, AnUnsuccessfulEndIsToldFromTheMainLoopWithItsMeaning) {
  struct Case {
    std::string command_line;
    const char* end;
    ProgramEnding told;
    bool callback = true;
  };
  const Case cases[] = {
      {"explorer.exe https://kestrova.example", "3", ProgramEnding::kNoProgram},
      {"explorer.exe https://kestrova.example", "1", ProgramEnding::kBadArguments},
      {"explorer.exe file:///nowhere", "2", ProgramEnding::kFileNotFound},
      {"explorer.exe https://kestrova.example", "4", ProgramEnding::kActionFailed},
      {"explorer.exe https://kestrova.example", "9", ProgramEnding::kFailed},
      {"explorer.exe https://kestrova.example", "signal", ProgramEnding::kKilled},
      // Only xdg-open's statuses have xdg-open's meanings.
      {"other-program x", "3", ProgramEnding::kFailed},
      // No callback: nothing to tell, and nothing may be called.
      {"explorer.exe https://kestrova.example", "3", ProgramEnding::kNoProgram, false},
      {"explorer.exe https://kestrova.example", "signal", ProgramEnding::kKilled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command_line + ", ending with " + c.end +
                 (c.callback ? "" : ", without a callback"));
    told_.clear();
    const std::error_code launched = Launch(c.command_line, c.end, c.callback);
    ASSERT_FALSE(launched) << launched.message();
    EXPECT_TRUE(told_.empty()) << "told before the main loop ran";
    if (!c.callback) {
      ASSERT_TRUE(RunUntilReaped()) << "never reaped";
      EXPECT_TRUE(told_.empty());
      continue;
    }
    ASSERT_TRUE(IterateUntil([&] { return !told_.empty(); })) << "never told";
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0], c.told) << told_[0].message();
  }
}

TEST_F(EndingPrograms, ASuccessfulEndIsReapedAndToldNothing) {
  const std::error_code launched = Launch("explorer.exe https://kestrova.example", "0");
  ASSERT_FALSE(launched) << launched.message();
  ASSERT_TRUE(RunUntilReaped()) << "never reaped";
  EXPECT_TRUE(told_.empty()) << told_[0].message();
}

TEST(LaunchCommand, MissingProgramIsAnError) {
  TestFolder folder;
  folder.MakeFolder("empty");
  ScopedEnvironment path("PATH", (folder.path() / "empty").c_str());
  bool told = false;
  const std::error_code launched =
      LaunchCommand("explorer.exe https://x.example", 3, [&](std::error_code) { told = true; });
  EXPECT_EQ(launched, std::errc::no_such_file_or_directory) << launched.message();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_FALSE(told) << "a start that failed is only the result's error";
}

TEST(LaunchCommand, RefusesLinesThatAnArgumentVectorWouldChange) {
  using namespace std::string_literals;
  for (const std::string& line : {""s, " https://x.example"s, "explorer.exe a\0b"s}) {
    EXPECT_EQ(LaunchCommand(line, 3), std::errc::invalid_argument) << line;
  }
}

}  // namespace
}  // namespace kestrova
