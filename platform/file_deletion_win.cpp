// The Windows pattern delete: DeleteFileW on each matching file, failures collected.
#include "platform/file_deletion.h"

#include <utility>
#include <vector>

#include "platform/folder_search_win.h"
#include "platform/wide_text_win.h"
#include "platform/wildcard.h"

namespace kestrova {

DeleteReport DeleteMatching(std::string_view pattern) {
  DeleteReport report;
  // A bare folder path would list every entry; deleting a whole folder's files is never what
  // a caller that left out the name pattern meant.
  if (SplitPattern(pattern).name_pattern.empty()) {
    report.listing_error = std::error_code(ERROR_INVALID_NAME, std::system_category());
    return report;
  }
  FolderSearch search;
  if ((report.listing_error = search.Open(pattern))) return report;

  // The names are gathered first so that the deletions cannot disturb the walk. They stay in
  // UTF-16: a name that is not valid UTF-16 would not survive a trip through UTF-8.
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  while (search.Next(entry, report.listing_error)) {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.emplace_back(entry.cFileName);
    }
  }

  const std::wstring folder = Widen(search.folder());
  for (const std::wstring& name : names) {
    // Hidden and system files go like any other; a read-only one is refused by the system
    // and reported, never forced.
    if (DeleteFileW((folder + name).c_str())) {
      ++report.deleted;
      continue;
    }
    const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
    if (report.failed++ == 0) {
      report.first_failed_path = search.folder() + Narrow(name);
      report.first_error = error;
    }
  }
  return report;
}

}  // namespace kestrova
