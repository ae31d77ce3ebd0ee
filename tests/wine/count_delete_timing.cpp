// Times what a press of Delete Winks costs on Windows (here under Wine): FileCountPl over
// "...\Winks3\*.dat" with hidden and system files admitted, then DeleteMatching on the same
// pattern; beside it a bare FindFirstFileW / DeleteFileW loop over the same kind of folder, the
// least any Windows program could do. Run by hand (docs/windows.md), never by CTest.
//
//     count_delete_timing.exe [winks per folder, default 100000] [rounds, default 3]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_deletion.h"
#include "winks/winks_files.h"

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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void Fail(const char* what, const std::string& folder) {
  std::fprintf(stderr, "count_delete_timing: %s: %s\n", what, folder.c_str());
  std::exit(1);
}

void WriteSmallFile(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail("cannot make", path);
  static const std::string contents(96, 'w');
  DWORD written = 0;
  WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
  CloseHandle(file);
}

// A Winks folder as Messenger leaves it: `count` small Winks, a few other files and a
// sub-folder that must survive. Gives the folder with its trailing backslash.
std::string MakeWinksFolder(const std::string& parent, const char* name, int count) {
  const std::string folder = parent + name + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "extras").c_str(), nullptr);
  char file[32];
  for (int i = 0; i < count; ++i) {
    std::snprintf(file, sizeof file, "wink-%06d.dat", i);
    WriteSmallFile(folder + file);
  }
  for (int i = 0; i < count / 100 + 1; ++i) {
    std::snprintf(file, sizeof file, "note-%04d.txt", i);
    WriteSmallFile(folder + file);
  }
  return folder;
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
  if (counted.count != count || report.deleted != count || !report.Complete()) {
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
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  char temp[MAX_PATH + 1];
  GetTempPathA(MAX_PATH + 1, temp);
  std::vector<double> ours, bare;
  for (int round = 0; round < rounds; ++round) {
    const std::string a = MakeWinksFolder(temp, "kestrova-timing-a", count);
    const std::string b = MakeWinksFolder(temp, "kestrova-timing-b", count);
    // The side that goes first alternates, so that neither always meets a warmer cache.
    if (round % 2 == 0) {
      ours.push_back(TimeKestrova(a, count));
      bare.push_back(TimeBareLoop(b, count));
    } else {
      bare.push_back(TimeBareLoop(b, count));
      ours.push_back(TimeKestrova(a, count));
    }
    CheckAndRemove(a, count);
    CheckAndRemove(b, count);
    std::printf("round %d: Kestrova %.1f ms, bare loop %.1f ms\n", round + 1, ours.back(),
                bare.back());
  }
  std::printf("%d Winks, %d rounds, medians: Kestrova count + delete %.1f ms, bare "
              "FindFirstFile/DeleteFile loop %.1f ms, ratio %.2f\n",
              count, rounds, Median(ours), Median(bare), Median(ours) / Median(bare));
}
