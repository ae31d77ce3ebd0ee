// Counting and removing an account's Winks.
#include "winks/winks_files.h"

#include "platform/file_listing.h"

namespace kestrova {

std::string WinksPattern(std::string_view sAccountPath) {
  std::string pattern(sAccountPath);
  pattern += kWinksFolder;
  pattern += kWinksNames;
  return pattern;
}

CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles) {
  unsigned mask = 0;
  if (fIncludeHiddenFiles) mask += kAttributeHidden;
  if (fIncludeSystemFiles) mask += kAttributeSystem;

  FileListing listing;
  CountResult result;
  ListResult entry = listing.ListFirst(sDirectory, mask);
  while (!entry.name.empty()) {
    ++result.count;
    entry = listing.ListNext();
  }
  result.error = entry.error;
  return result;
}

DeleteReport DeleteWinks(std::string_view sAccountPath) {
  return DeleteMatching(WinksPattern(sAccountPath));
}

}  // namespace kestrova
