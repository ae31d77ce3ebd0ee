// LaunchCommand on Linux, against a stand-in xdg-open that records what it was given.
#include "platform/program_launch.h"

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

// A folder first on PATH with an xdg-open that waits for a gate file, then writes the number
// of its arguments and each argument, NUL-terminated, to a record file.
class FakeOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteFile("bin/xdg-open",
                      "#!/bin/sh\n"
                      "while [ ! -e \"$KESTROVA_TEST_GATE\" ]; do sleep 0.01; done\n"
                      "printf '%s\\0' \"$#\" \"$@\" > \"$KESTROVA_TEST_RECORD.part\"\n"
                      "mv \"$KESTROVA_TEST_RECORD.part\" \"$KESTROVA_TEST_RECORD\"\n");
    fs::permissions(folder_.path() / "bin/xdg-open", fs::perms::owner_all);
    path_.emplace("PATH", (folder_.path() / "bin").string().append(":/usr/bin:/bin").c_str());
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

  TestFolder folder_;
  std::optional<ScopedEnvironment> path_, gate_, record_;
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
    const LaunchResult launched = LaunchCommand(c.command_line, kShowMaximized);
    ASSERT_FALSE(launched.error) << c.command_line << ": " << launched.error.message();
    EXPECT_GT(launched.task_id, 0);
    // The call has returned while the program still waits at its gate.
    EXPECT_FALSE(fs::exists(folder_.path() / "record"));
    OpenGate();
    EXPECT_EQ(Recorded(), c.arguments) << c.command_line;
  }
  EXPECT_FALSE(fs::exists(trap)) << "something ran the argument through a shell";
}

TEST_F(FakeOpener, ReapsTheFinishedProgram) {
  OpenGate();
  const LaunchResult launched = LaunchCommand("explorer.exe https://kestrova.example", 3);
  ASSERT_FALSE(launched.error) << launched.error.message();
  ASSERT_TRUE(Recorded());
  // Once reaped, the process is gone from /proc; an unreaped one lingers there as a zombie.
  const fs::path process = "/proc/" + std::to_string(launched.task_id);
  EXPECT_TRUE(WaitUntil([&] { return !fs::exists(process); })) << "still in " << process;
}

TEST(LaunchCommand, MissingProgramIsAnError) {
  TestFolder folder;
  folder.MakeFolder("empty");
  ScopedEnvironment path("PATH", (folder.path() / "empty").c_str());
  const LaunchResult launched = LaunchCommand("explorer.exe https://x.example", 3);
  EXPECT_EQ(launched.error, std::errc::no_such_file_or_directory) << launched.error.message();
  EXPECT_EQ(launched.task_id, 0);
}

TEST(LaunchCommand, RefusesLinesThatAnArgumentVectorWouldChange) {
  using namespace std::string_literals;
  for (const std::string& line : {""s, " https://x.example"s, "explorer.exe a\0b"s}) {
    EXPECT_EQ(LaunchCommand(line, 3).error, std::errc::invalid_argument) << line;
  }
}

}  // namespace
}  // namespace kestrova
