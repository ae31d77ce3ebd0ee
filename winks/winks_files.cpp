// Counting and removing an account's Winks.
#include "winks/winks_files.h"

#include <iterator>
#include <optional>
#include <set>
#include <vector>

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

// The name patterns of every file that a delete takes, in the order a leftover is looked for.
std::vector<std::string_view> DeletedNames(MessengerStore store) {
  if (store == MessengerStore::kMsn7) return {kWinksNames};
  return {std::begin(kWindowsLiveWinkParts), std::end(kWindowsLiveWinkParts)};
}

// The Wink that a file is part of: the file itself for MSN 7, its base name for Windows Live.
std::string WinkOf(const std::string& name, MessengerStore store) {
  if (store == MessengerStore::kMsn7) return name;
  return name.substr(0, name.rfind('.'));
}

}  // namespace

const std::error_category& WinksErrorCategory() {
  static const WinksErrorCategoryImpl category;
  return category;
}

std::error_code make_error_code(WinksError error) {
  return {static_cast<int>(error), WinksErrorCategory()};
}

FolderPath WinksFolder(const FolderPath& sAccountPath, MessengerStore store) {
  if (store == MessengerStore::kMsn7) return SubFolder(sAccountPath, kWinksFolder);
  return SubFolder(SubFolder(sAccountPath, kObjectStoreFolder), kWinksFolder);
}

std::string WinksPattern(const FolderPath& winks_folder, MessengerStore store) {
  return winks_folder.host +
         std::string(store == MessengerStore::kMsn7 ? kWinksNames : kWindowsLiveWinkParts[0]);
}

CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles) {
  CountResult result;
  result.error = ForEachListed(sDirectory, MaskOf(fIncludeHiddenFiles, fIncludeSystemFiles),
                               [&](const std::string&) { ++result.count; });
  return result;
}

WinksChoice ChooseWinks(const std::vector<StoredAccount>& account_folders) {
  std::optional<WinksChoice> unreadable;
  std::optional<WinksChoice> first_holder;
  for (std::size_t i = 0; i < account_folders.size(); ++i) {
    const MessengerStore store = account_folders[i].store;
    FolderPath folder = WinksFolder(account_folders[i].account, store);
    const CountResult counted = FileCountPl(WinksPattern(folder, store), true, true);
    // A folder that cannot be read hides nothing from the stores after it; it is said only
    // when none of them has Winks to offer, since its own may be there.
    if (counted.error) {
      if (!unreadable) unreadable = WinksChoice{i, std::move(folder), 0, counted.error};
      continue;
    }
    // MSN 7 offers one less than the files found, and a lone file counts as none; Windows
    // Live's animations are its Winks, one for one.
    const int shown = store == MessengerStore::kMsn7 ? counted.count - 1 : counted.count;
    if (shown >= 1) return {i, std::move(folder), shown, {}};
    if (!first_holder) first_holder = WinksChoice{i, std::move(folder), shown, {}};
  }
  return unreadable ? *unreadable : *first_holder;
}

WinksLeft DeleteWinks(const FolderPath& winks_folder, MessengerStore store) {
  const std::vector<std::string_view> names = DeletedNames(store);
  std::vector<DeleteReport> reports;
  for (const std::string_view name : names) {
    reports.push_back(DeleteMatching(winks_folder.host + std::string(name)));
  }

  // The system's word is not enough: Wine's DeleteFileW says yes to a file that stays.
  WinksLeft left;
  std::set<std::string> winks_left;
  std::set<std::string> paths_left;
  std::error_code folder_error;
  for (const std::string_view name : names) {
    const std::error_code listing_error =
        ForEachListed(winks_folder.host + std::string(name), MaskOf(true, true),
                      [&](const std::string& file) {
                        std::string path = winks_folder.host + file;
                        if (left.first_path.empty()) left.first_path = path;
                        paths_left.insert(std::move(path));
                        winks_left.insert(WinkOf(file, store));
                      });
    if (listing_error && !folder_error) folder_error = listing_error;
  }
  // The delete's own failure to read the folder comes before what the listing after it says.
  for (const DeleteReport& report : reports) {
    if (report.error && report.failed_path.empty()) {
      folder_error = report.error;
      break;
    }
  }
  if (folder_error) return {0, {}, folder_error};
  left.count = static_cast<int>(winks_left.size());
  if (left.count == 0) return {};
  // The first file that the system refused and that stayed is named with its refusal;
  // otherwise the first one listed, with the one reason that holds for all of them.
  for (const DeleteReport& report : reports) {
    if (report.error && paths_left.count(report.failed_path) != 0) {
      left.first_path = report.failed_path;
      left.error = report.error;
      return left;
    }
  }
  left.error = WinksError::kStillThere;
  return left;
}

}  // namespace kestrova
