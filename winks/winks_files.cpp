// Counting and removing an account's Winks.
#include "winks/winks_files.h"

#include "platform/file_deletion.h"
#include "platform/file_listing.h"

namespace kestrova {
namespace {

class WinksErrorCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "kestrova.winks"; }
  std::string message(int) const override { return "still there after the delete"; }
};

unsigned MaskOf(bool fIncludeHiddenFiles, bool fIncludeSystemFiles) {
  unsigned mask = 0;
  if (fIncludeHiddenFiles) mask += kAttributeHidden;
  if (fIncludeSystemFiles) mask += kAttributeSystem;
  return mask;
}

// Calls `visit` with each name that the listing of `pattern` yields; gives the listing's error.
template <typename Visit>
std::error_code ForEachListed(std::string_view pattern, unsigned mask, Visit visit) {
  FileListing listing;
  ListResult entry = listing.ListFirst(pattern, mask);
  while (!entry.name.empty()) {
    visit(entry.name);
    entry = listing.ListNext();
  }
  return entry.error;
}

}  // namespace

const std::error_category& WinksErrorCategory() {
  static const WinksErrorCategoryImpl category;
  return category;
}

std::error_code make_error_code(WinksError error) {
  return {static_cast<int>(error), WinksErrorCategory()};
}

FolderPath WinksFolder(const FolderPath& sAccountPath) {
  return SubFolder(sAccountPath, kWinksFolder);
}

std::string WinksPattern(const FolderPath& winks_folder) {
  return winks_folder.host + std::string(kWinksNames);
}

CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles) {
  CountResult result;
  result.error = ForEachListed(sDirectory, MaskOf(fIncludeHiddenFiles, fIncludeSystemFiles),
                               [&](const std::string&) { ++result.count; });
  return result;
}

WinksChoice ChooseWinks(const std::vector<FolderPath>& account_folders) {
  WinksChoice choice;
  for (std::size_t i = 0; i < account_folders.size(); ++i) {
    FolderPath folder = WinksFolder(account_folders[i]);
    const CountResult counted = FileCountPl(WinksPattern(folder), true, true);
    if (counted.error) return {i, std::move(folder), 0, counted.error};
    // The number offered is one less than the files found.
    const int shown = counted.count - 1;
    if (i > 0 && shown < 1) continue;
    choice = {i, std::move(folder), shown, {}};
    if (shown >= 1) break;
  }
  return choice;
}

WinksLeft DeleteWinks(const FolderPath& winks_folder) {
  const std::string pattern = WinksPattern(winks_folder);
  const DeleteReport report = DeleteMatching(pattern);

  // The system's word is not enough: Wine's DeleteFileW says yes to a file that stays.
  WinksLeft left;
  bool refused_is_left = false;
  const std::error_code listing_error =
      ForEachListed(pattern, MaskOf(true, true), [&](const std::string& name) {
        std::string path = winks_folder.host + name;
        if (path == report.failed_path) refused_is_left = true;
        if (left.count++ == 0) left.first_path = std::move(path);
      });
  const std::error_code folder_error =
      report.error && report.failed_path.empty() ? report.error : listing_error;
  if (folder_error) return {0, {}, folder_error};
  if (left.count == 0) return left;
  // The file that the system refused is named with its refusal; otherwise the first one
  // listed, with the one reason that holds for all of them.
  if (refused_is_left) {
    left.first_path = report.failed_path;
    left.error = report.error;
  } else {
    left.error = WinksError::kStillThere;
  }
  return left;
}

}  // namespace kestrova
