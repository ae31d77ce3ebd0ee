// The whole job of a press on one page: for each place and each store of the table, the
// account folder; the count and the choice; then the delete and the listing after it.
#include "winks/account_winks.h"

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace kestrova {

const char* ReasonCategoryName(WinksError) { return "kestrova.winks"; }

std::string ReasonMessage(WinksError error) {
  return error == WinksError::kAccountNotFound ? "no such account here"
                                               : "still there after the delete";
}

namespace {

// Each entry of the listing pattern `pattern`, handed to `visit`; the listing's error.
template <typename Visit>
std::error_code ForEachListed(std::string_view pattern, unsigned mask, Visit visit) {
  FileListing listing;
  ListResult entry = listing.ListFirst(pattern, mask);
  for (; !entry.name.empty(); entry = listing.ListNext()) visit(entry.name);
  return entry.error;
}

}  // namespace

AccountSearch FindAccountFolders(std::string_view sSignInName,
                                 const std::vector<std::string>& places) {
  // Each store's name for the account folder (for MSN 7 the account number, CalcMSNID), once
  // for the whole lookup.
  std::optional<std::string> names[std::size(kMessengerStores)];
  for (std::size_t i = 0; i < std::size(kMessengerStores); ++i) {
    names[i] = AccountFolderOf(kMessengerStores[i], sSignInName);
  }
  AccountSearch search;
  for (const std::string& place : places) {
    for (std::size_t i = 0; i < std::size(kMessengerStores); ++i) {
      const MessengerStore& store = kMessengerStores[i];
      if (!names[i]) continue;
      const std::optional<std::string> data = MessengerDataFolder(store, place);
      if (!data) continue;
      AccountFolder found{place, FolderIn(place, *data), {}, &store};
      found.account = SubFolder(found.messenger, *names[i]);
      if (found.account.host.empty()) continue;  // a drive that the place does not have
      // With folders admitted, an existing folder yields its own "." entry: any name will do.
      FileListing listing;
      const ListResult listed = listing.ListFirst(found.account.host, kAttributeDirectory);
      if (!listed.name.empty()) {
        search.found.push_back(std::move(found));
      } else if (listed.error && !search.error) {
        search.unreadable = std::move(found.messenger);
        search.unreadable_store = &store;
        search.error = listed.error;
      }
    }
  }
  if (!search.found.empty()) {
    search.unreadable = {};
    search.unreadable_store = nullptr;
    search.error.clear();
  }
  return search;
}

FolderPath WinksFolder(const FolderPath& sAccountPath, const MessengerStore& store) {
  FolderPath folder = sAccountPath;
  for (const std::string_view name : store.winks_folder) folder = SubFolder(folder, name);
  return folder;
}

std::string WinksPattern(const FolderPath& winks_folder, const MessengerStore& store) {
  return winks_folder.host + std::string(store.counted);
}

CountResult FileCountPl(std::string_view sDirectory, bool fIncludeHiddenFiles,
                        bool fIncludeSystemFiles) {
  unsigned mask = 0;
  if (fIncludeHiddenFiles) mask += kAttributeHidden;
  if (fIncludeSystemFiles) mask += kAttributeSystem;
  CountResult result;
  result.error = ForEachListed(sDirectory, mask, [&](const std::string&) { ++result.count; });
  return result;
}

WinksChoice ChooseWinks(const std::vector<AccountFolder>& account_folders) {
  std::optional<WinksChoice> unreadable;
  std::optional<WinksChoice> first_holder;
  for (std::size_t i = 0; i < account_folders.size(); ++i) {
    const MessengerStore& store = *account_folders[i].store;
    FolderPath folder = WinksFolder(account_folders[i].account, store);
    const CountResult counted = FileCountPl(WinksPattern(folder, store), true, true);
    // A folder that cannot be read hides nothing from the stores after it; it is said only
    // when none of them has Winks to offer, since its own may be there.
    if (counted.error) {
      if (!unreadable) unreadable = WinksChoice{i, std::move(folder), 0, counted.error};
      continue;
    }
    const int shown = counted.count - store.offered_less;
    if (shown >= 1) return {i, std::move(folder), shown, {}};
    if (!first_holder) first_holder = WinksChoice{i, std::move(folder), shown, {}};
  }
  return unreadable ? *unreadable : *first_holder;
}

WinksFound FindAccountFolder(std::string_view sSignInName,
                             const std::vector<std::string>& places) {
  const AccountSearch search = FindAccountFolders(sSignInName, places);
  if (search.found.empty()) {
    if (!search.error) return {nullptr, false, false, {}, 0, WinksError::kAccountNotFound};
    return {search.unreadable_store, false, true, search.unreadable, 0, search.error};
  }
  WinksChoice choice = ChooseWinks(search.found);
  const AccountFolder& chosen = search.found[choice.place];
  return {chosen.store, !chosen.place.empty(), false, std::move(choice.folder), choice.shown,
          choice.error};
}

WinksLeft DeleteWinks(const FolderPath& winks_folder, const MessengerStore& store) {
  const std::string& folder = winks_folder.host;
  std::error_code delete_error;  // the delete's own failure to read the folder
  std::map<std::string, std::error_code> refused;
  for (const std::string_view pattern : store.deleted) {
    DeleteReport report = DeleteMatching(folder + std::string(pattern));
    if (report.error && !delete_error) delete_error = report.error;
    for (RefusedFile& file : report.refused) refused.emplace(std::move(file.path), file.error);
  }

  // The system's word is not enough: Wine's DeleteFileW says yes to a file that stays.
  std::error_code listing_error;
  std::vector<std::string> paths_left;
  std::set<std::string, std::less<>> winks_left;
  for (const std::string_view pattern : store.deleted) {
    const std::error_code error = ForEachListed(
        folder + std::string(pattern), kAttributeHidden + kAttributeSystem,
        [&](const std::string& file) {
          paths_left.push_back(folder + file);
          winks_left.emplace(WinkOf(store, file));
        });
    if (error && !listing_error) listing_error = error;
  }
  // The delete's own failure to read the folder comes before what the listing after it says.
  if (delete_error) return {0, {}, delete_error};
  if (listing_error) return {0, {}, listing_error};
  if (winks_left.empty()) return {};
  const int count = static_cast<int>(winks_left.size());
  // The first file left that the system refused is named with its refusal; otherwise the
  // first left, with the one reason that holds for all of them.
  for (const std::string& path : paths_left) {
    if (const auto refusal = refused.find(path); refusal != refused.end()) {
      return {count, path, refusal->second};
    }
  }
  return {count, paths_left.front(), WinksError::kStillThere};
}

}  // namespace kestrova
