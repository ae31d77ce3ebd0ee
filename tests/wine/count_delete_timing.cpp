// Times what a press of Delete Winks costs on Windows (here under Wine): FileCountPl over
// "...\Winks3\*.dat" with hidden and system files admitted, then DeleteMatching on the same
// pattern; beside it a bare FindFirstFileA / DeleteFileA loop over an identical folder, the
// least any Windows program could do. One round a run; count-delete-timing.sh makes the
// folders (Wine makes a new file in a large folder slowly, as it looks for a name of another
// letter case) and runs the rounds. Run by hand (docs/windows.md), never by CTest.
//
//     count_delete_timing.exe <folder a\> <folder b\> <winks in each> <first: a or b>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/folder.h"
#include "winks/account_winks.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER ticks;
  QueryPerformanceCounter(&ticks);
  return 1000.0 * static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

[[noreturn]] void Fail(const char* what, const std::string& folder) {
  std::fprintf(stderr, "count_delete_timing: %s: %s\n", what, folder.c_str());
  std::exit(1);
}

// Checks that only the other files and the sub-folder are left, then removes the folder.
void CheckAndRemove(const std::string& folder, int count) {
  const int notes = count / 100 + 1;
  int left = 0;
  WIN32_FIND_DATAA entry;
  const HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) Fail("cannot read", folder);
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == ".." || name == "extras") continue;
    if (name.rfind("note-", 0) != 0) Fail("a Wink survived", folder + name);
    DeleteFileA((folder + name).c_str());
    ++left;
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  if (left != notes) Fail("other files went missing", folder);
  RemoveDirectoryA((folder + "extras").c_str());
  RemoveDirectoryA(folder.c_str());
}

double TimeKestrova(const std::string& folder, int count) {
  const std::string pattern = folder + "*.dat";
  const double start = Now();
  const kestrova::CountResult counted = kestrova::FileCountPl(pattern, true, true);
  const kestrova::DeleteReport report = kestrova::DeleteMatching(pattern);
  const double elapsed = Now() - start;
  if (counted.count != count || report.error ||
      kestrova::FileCountPl(pattern, true, true).count != 0) {
    Fail("Kestrova's count or delete went wrong", folder);
  }
  return elapsed;
}

double TimeBareLoop(const std::string& folder, int count) {
  const double start = Now();
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  const HANDLE find = FindFirstFileA((folder + "*.dat").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do names.emplace_back(entry.cFileName); while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  int deleted = 0;
  for (const std::string& name : names) deleted += DeleteFileA((folder + name).c_str()) ? 1 : 0;
  const double elapsed = Now() - start;
  if (deleted != count) Fail("the bare loop went wrong", folder);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: count_delete_timing <folder a\\> <folder b\\> <winks> <a|b>\n");
    return 2;
  }
  const std::string a = argv[1], b = argv[2];
  const int count = std::atoi(argv[3]);
  // The side that goes first alternates between rounds, so that neither always meets a
  // warmer cache.
  double ours = 0, bare = 0;
  if (std::string(argv[4]) == "a") {
    ours = TimeKestrova(a, count);
    bare = TimeBareLoop(b, count);
  } else {
    bare = TimeBareLoop(b, count);
    ours = TimeKestrova(a, count);
  }
  CheckAndRemove(a, count);
  CheckAndRemove(b, count);
  std::printf("%d Winks: Kestrova count + delete %.1f ms, bare loop %.1f ms\n", count, ours, bare);
}
