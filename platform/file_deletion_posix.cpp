// The pattern delete on Linux: one pass over the folder picks the matching files, then each
// is unlinked by its name relative to the open folder, so that a folder swapped in under the
// same path meanwhile is never touched.
#include "platform/file_deletion.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/folder_stream_posix.h"
#include "platform/wildcard.h"

namespace kestrova {
namespace {

struct Doomed {
  ino_t inode;
  std::string name;
};

// The matching files of the folder (never folders), in inode order.
std::vector<Doomed> MatchingFiles(FolderStream& folder, std::string_view name_pattern) {
  std::vector<Doomed> files;
  while (const dirent* entry = folder.Next()) {
    if (!WildcardMatch(name_pattern, entry->d_name)) continue;
    // A link to a folder counts as a folder, as it does in a listing; any other link is a
    // file, and unlinkat removes the link itself.
    if (KindOf(folder.fd(), *entry) != EntryKind::kFile) continue;
    files.push_back({entry->d_ino, entry->d_name});
  }
  // readdir gives a big ext4 folder in hash order, which visits the inode table at random;
  // in inode order the unlinks touch each of its blocks once, and run far faster on disk.
  std::sort(files.begin(), files.end(),
            [](const Doomed& a, const Doomed& b) { return a.inode < b.inode; });
  return files;
}

}  // namespace

struct PatternDeletion::State {
  FolderStream folder;
  std::string folder_path;
  std::vector<Doomed> files;
  DeleteReport report;
};

PatternDeletion::PatternDeletion(std::string_view pattern) : state_(std::make_unique<State>()) {
  const PatternParts parts = SplitPattern(pattern);
  DeleteReport& report = state_->report;
  // A bare folder path would match every file in it; a delete needs a name pattern.
  if (parts.name_pattern.empty()) {
    report.error = std::make_error_code(std::errc::invalid_argument);
    return;
  }
  report.error = state_->folder.Open(parts.folder);
  if (!state_->folder.is_open()) return;
  state_->folder_path = parts.folder;
  state_->files = MatchingFiles(state_->folder, parts.name_pattern);
  report.error = state_->folder.error();
}

PatternDeletion::~PatternDeletion() = default;

DeleteReport PatternDeletion::Run() {
  DeleteReport report = state_->report;
  for (const Doomed& file : state_->files) {
    // Without AT_REMOVEDIR, unlinkat refuses a folder even if one has taken the file's place
    // since the folder was read. A file that someone else deleted first is gone anyway.
    if (::unlinkat(state_->folder.fd(), file.name.c_str(), 0) == 0 || errno == ENOENT) continue;
    if (!report.error) {
      report.error = std::error_code(errno, std::generic_category());
      report.failed_path = state_->folder_path + file.name;
    }
  }
  state_->files.clear();
  return report;
}

}  // namespace kestrova
