// Times counting and deleting an account's Winks (FileListing with hidden and system files
// admitted, then DeleteMatching) against `find DIR -maxdepth 1 -iname '*.dat' -delete` on an
// identical folder, each followed by a syncfs; and the account number of a very long
// sign-in name.
//
//   kestrova_bench [--sizes 1000,100000] [--rounds 5] [--dir FOLDER]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "account/account_number.h"
#include "platform/files/folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "kestrova_bench: %s\n", what.c_str());
  std::exit(1);
}

// A Winks folder as Messenger leaves it: `count` small "*.dat" files, plus a few other files
// and a sub-folder that neither side may touch.
void MakeWinksFolder(const fs::path& folder, int count) {
  fs::create_directories(folder / "extras");
  const std::string contents(96, 'w');
  char name[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, "wink-%06d.dat", i);
    std::ofstream(folder / name, std::ios::binary) << contents;
  }
  for (int i = 0; i < count / 100 + 1; ++i) {
    std::snprintf(name, sizeof name, "note-%04d.txt", i);
    std::ofstream(folder / name, std::ios::binary) << contents;
  }
}

// Writes the file system's pending changes out. Each side's time ends with it, so that the
// work a delete leaves to the journal and the disk is paid by that side, not by the next.
void SyncFileSystem(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || syncfs(fd) != 0) Fail("cannot sync " + folder.string());
  close(fd);
}

struct OurRun {
  double count_ms;
  double delete_ms;
};

OurRun CountAndDelete(const fs::path& folder, int expected) {
  const std::string pattern = folder.string() + "/*.dat";
  const Clock::time_point start = Clock::now();
  kestrova::FileListing listing;
  int counted = 0;
  for (kestrova::ListResult entry = listing.ListFirst(pattern, 6); !entry.name.empty();
       entry = listing.ListNext()) {
    ++counted;
  }
  const double count_ms = MillisecondsSince(start);
  const Clock::time_point delete_start = Clock::now();
  const kestrova::DeleteReport report = kestrova::DeleteMatching(pattern);
  SyncFileSystem(folder);
  const double delete_ms = MillisecondsSince(delete_start);
  const int left = static_cast<int>(std::count_if(
      fs::directory_iterator(folder), fs::directory_iterator(),
      [](const fs::directory_entry& entry) { return entry.path().extension() == ".dat"; }));
  if (counted != expected || left != 0 || report.error) {
    Fail("counted " + std::to_string(counted) + " of " + std::to_string(expected) + ", " +
         std::to_string(left) + " left");
  }
  return {count_ms, delete_ms};
}

double RunFind(const fs::path& folder) {
  std::string program = "find";
  std::string path = folder.string();
  std::string maxdepth = "-maxdepth", one = "1", iname = "-iname", glob = "*.dat",
              remove = "-delete";
  char* argv[] = {program.data(), path.data(),  maxdepth.data(), one.data(),
                  iname.data(),   glob.data(), remove.data(),   nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, "find", nullptr, nullptr, argv, environ) != 0) Fail("cannot start find");
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  SyncFileSystem(folder);
  const double elapsed = MillisecondsSince(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("find failed");
  return elapsed;
}

// What is left once the Winks are gone: the same on both sides, or the run is void.
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void BenchFolders(const fs::path& base, int size, int rounds) {
  std::vector<double> counts, deletes, ours, finds;
  for (int round = 0; round < rounds; ++round) {
    const fs::path our_folder = base / ("ours-" + std::to_string(size)) / "Winks3";
    const fs::path find_folder = base / ("find-" + std::to_string(size)) / "Winks3";
    // Made one after the other and flushed, so that neither side pays for the other's
    // writes; the side that goes first alternates.
    MakeWinksFolder(round % 2 ? find_folder : our_folder, size);
    MakeWinksFolder(round % 2 ? our_folder : find_folder, size);
    SyncFileSystem(base);
    OurRun our{};
    double find_ms = 0;
    if (round % 2 == 0) {
      our = CountAndDelete(our_folder, size);
      find_ms = RunFind(find_folder);
    } else {
      find_ms = RunFind(find_folder);
      our = CountAndDelete(our_folder, size);
    }
    if (Leftovers(our_folder) != Leftovers(find_folder)) Fail("the two folders differ");
    fs::remove_all(our_folder.parent_path());
    fs::remove_all(find_folder.parent_path());
    std::printf("  round %d (%s first): count+delete %.2f ms, find %.2f ms\n", round + 1,
                round % 2 ? "find" : "Kestrova", our.count_ms + our.delete_ms, find_ms);
    std::fflush(stdout);
    counts.push_back(our.count_ms);
    deletes.push_back(our.delete_ms);
    ours.push_back(our.count_ms + our.delete_ms);
    finds.push_back(find_ms);
  }
  std::printf("%8d Winks  count %8.2f ms  delete %8.2f ms  count+delete %8.2f ms  "
              "find %8.2f ms  ratio %.3f\n",
              size, Median(counts), Median(deletes), Median(ours), Median(finds),
              Median(ours) / Median(finds));
  std::fflush(stdout);
}

void BenchAccountNumber() {
  struct Name {
    const char* what;
    std::string text;
  };
  std::string mixed;
  while (mixed.size() < (1u << 20)) mixed += "J\xC3\xB6rg\xE2\x82\xAC@example.com ";
  const Name names[] = {{"ASCII", std::string(1u << 20, 'a')}, {"mixed", mixed}};
  for (const Name& name : names) {
    std::vector<double> times;
    double number = 0;
    for (int i = 0; i < 5; ++i) {
      const Clock::time_point start = Clock::now();
      number = kestrova::CalcMSNID(name.text);
      times.push_back(MillisecondsSince(start));
    }
    std::printf("CalcMSNID, 1 MB %-5s sign-in name: %7.2f ms (number %s)\n", name.what,
                Median(times), kestrova::AccountFolderName(number).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 100000};
  int rounds = 5;
  fs::path base = fs::temp_directory_path();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--sizes") {
      sizes.clear();
      for (std::string list = argv[i + 1]; !list.empty();) {
        const std::size_t comma = list.find(',');
        sizes.push_back(std::stoi(list.substr(0, comma)));
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
      }
    } else if (option == "--rounds") {
      rounds = std::stoi(argv[i + 1]);
    } else if (option == "--dir") {
      base = argv[i + 1];
    } else {
      Fail("unknown option " + option);
    }
  }
  // The services see Linux folders through drive Z: of the Wine prefix; make one whose Z: is
  // the root, as a stock prefix has.
  const fs::path work = base / ("kestrova-bench-" + std::to_string(getpid()));
  fs::create_directories(work / "prefix/dosdevices");
  fs::create_directory_symlink("/", work / "prefix/dosdevices/z:");
  setenv("WINEPREFIX", (work / "prefix").c_str(), 1);

  std::printf("count and delete, median of %d rounds, in %s\n", rounds, work.c_str());
  for (const int size : sizes) BenchFolders(work, size, rounds);
  BenchAccountNumber();
  fs::remove_all(work);
  return 0;
}
