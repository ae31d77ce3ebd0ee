// Times one Delete Winks press that searches many Wine prefixes for an account that none of
// them holds: a fake home with N Bottles bottles, each a stock-looking prefix with a user.reg,
// its drive link and an empty Messenger folder; the press is Form1's command with a box that
// answers at once, so the time is the search and the not-found box's text.
//
//   kestrova_prefix_search_bench [--prefixes 50] [--rounds 20] [--dir FOLDER]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "window/form1.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Counts the boxes and answers each at once.
class CountedBoxes : public kestrova::MessageBoxes {
 public:
  int ShowMessage(std::string_view text, int /*style*/) override {
    ++shown;
    last = std::string(text);
    return kestrova::kIdOk;
  }
  int shown = 0;
  std::string last;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kestrova_prefix_search_bench: %s\n", what.c_str());
  std::exit(1);
}

void MakePrefix(const fs::path& prefix) {
  const fs::path roaming = prefix / "drive_c/users/ana/AppData/Roaming";
  fs::create_directories(roaming / "Microsoft/MSN Messenger");
  fs::create_directories(prefix / "dosdevices");
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
  std::ofstream(prefix / "system.reg") << "WINE REGISTRY Version 2\n";
  std::ofstream(prefix / "user.reg")
      << "WINE REGISTRY Version 2\n"
         "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n"
         "\"AppData\"=\"C:\\\\users\\\\ana\\\\AppData\\\\Roaming\"\n";
}

int Argument(int argc, char** argv, std::string_view name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return std::atoi(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int prefixes = Argument(argc, argv, "--prefixes", 50);
  const int rounds = Argument(argc, argv, "--rounds", 20);
  fs::path base = fs::temp_directory_path();
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--dir") base = argv[i + 1];
  }
  const fs::path home = base / ("kestrova-prefix-bench-" + std::to_string(::getpid()));
  char name[32];
  for (int i = 0; i < prefixes; ++i) {
    std::snprintf(name, sizeof name, "bottle-%03d", i);
    MakePrefix(home / ".local/share/bottles/bottles" / name);
  }
  setenv("HOME", home.c_str(), 1);
  unsetenv("WINEPREFIX");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");

  std::vector<double> times;
  {
    CountedBoxes boxes;
    kestrova::Form1 form(boxes);
    form.Form_Load();
    for (int round = 0; round < rounds; ++round) {
      const Clock::time_point start = Clock::now();
      form.Command1_Click("nobody@example.com");
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (boxes.shown != rounds ||
        boxes.last.find("and " + std::to_string(prefixes - 5) + " more") == std::string::npos) {
      Fail("the press did not end in the not-found box naming every prefix:\n" + boxes.last);
    }
  }
  std::error_code ignored;
  fs::remove_all(home, ignored);

  std::sort(times.begin(), times.end());
  std::printf("%d prefixes, %d presses: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n",
              prefixes, rounds, times[times.size() / 2], times.front(), times.back());
  return 0;
}
