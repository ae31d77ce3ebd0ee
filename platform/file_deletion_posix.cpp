// The pattern delete on Linux: one pass over the folder, unlinking each matching file by its
// name relative to the open folder, so nothing outside that folder can be reached.
#include "platform/file_deletion.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/folder_stream_posix.h"
#include "platform/wildcard.h"

namespace kestrova {

DeleteReport DeleteMatching(std::string_view pattern) {
  DeleteReport report;
  const PatternParts parts = SplitPattern(pattern);
  // A bare folder path would match every file in it; a delete needs a name pattern.
  if (parts.name_pattern.empty()) {
    report.listing_error = std::make_error_code(std::errc::invalid_argument);
    return report;
  }
  FolderStream folder = FolderStream::Open(parts.folder_text, report.listing_error);
  if (!folder.is_open()) return report;

  while (const dirent* entry = folder.Next(report.listing_error)) {
    if (!WildcardMatch(parts.name_pattern, entry->d_name)) continue;
    // A link to a folder counts as a folder, as it does in a listing; any other link is a
    // file, and unlinkat removes the link itself. unlinkat without AT_REMOVEDIR refuses a
    // folder even if one has taken the file's place since it was read.
    if (KindOf(folder.fd(), *entry) != EntryKind::kFile) continue;
    if (::unlinkat(folder.fd(), entry->d_name, 0) == 0) {
      ++report.deleted;
    } else if (errno != ENOENT) {  // a file that someone else deleted first is gone anyway
      if (report.failed++ == 0) {
        report.first_error = std::error_code(errno, std::generic_category());
        report.first_failed_path = std::string(parts.folder_text) + entry->d_name;
      }
    }
  }
  return report;
}

}  // namespace kestrova
