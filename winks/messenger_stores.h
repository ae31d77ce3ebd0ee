// The two ways Messenger keeps an account's Winks on a computer, as one table: every way in
// which MSN Messenger 7's store differs from Windows Live Messenger's is a field of a row.
// Nothing else in the program names a store or asks which one it has.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrova {

// Where a store's Messenger data folder lies.
enum class DataFolder {
  kAppDataThroughBuffer,  // the application-data folder, as the shell writes it into a
                          // buffer of 255 characters
  kLocalAppData,          // the local application-data folder, asked for directly
};

// How a store names an account's folder after its sign-in name.
enum class AccountNaming {
  kAccountNumber,  // the account number (CalcMSNID) in decimal
  kSignInName,     // the sign-in name itself, when it can only be one folder name
};

struct MessengerStore {
  std::string_view messenger;  // the Messenger's name, as the boxes name its data folder
  DataFolder data_folder;
  std::string_view messenger_folder;  // below the data folder, between backslashes
  AccountNaming account_naming;
  std::span<const std::string_view> winks_folder;  // below the account folder, outermost first
  std::string_view counted;  // the name pattern of the files that count as Winks
  int offered_less;          // how many fewer are offered than counted
  std::span<const std::string_view> deleted;  // the name patterns a delete takes, in order
  bool wink_is_base_name;  // a file left over is part of the Wink of its base name, not one
  bool confirmation_names_folder;  // the question names the Winks folder, even in an
                                   // unnamed place
};

inline constexpr std::string_view kMsn7WinksFolder[] = {"Winks3"};
inline constexpr std::string_view kMsn7Winks[] = {"*.dat"};
inline constexpr std::string_view kLiveWinksFolder[] = {"ObjectStore", "Winks3"};
// Each Windows Live Wink: its animation (a cabinet), its signed description and its picture.
// The animation is the one that counts.
inline constexpr std::string_view kLiveWinkParts[] = {"*.dt2", "*.id2", "*.png"};

// The stores in the order each place is searched.
inline constexpr MessengerStore kMessengerStores[] = {
    {
        // MSN Messenger 7.0 and 7.5 (and 8.0).
        .messenger = "MSN Messenger",
        .data_folder = DataFolder::kAppDataThroughBuffer,
        .messenger_folder = "\\Microsoft\\MSN Messenger\\",
        .account_naming = AccountNaming::kAccountNumber,
        .winks_folder = kMsn7WinksFolder,
        .counted = kMsn7Winks[0],
        .offered_less = 1,
        .deleted = kMsn7Winks,
        .wink_is_base_name = false,
        .confirmation_names_folder = false,
    },
    {
        // Windows Live Messenger 8.1 to 2011.
        .messenger = "Windows Live Messenger",
        .data_folder = DataFolder::kLocalAppData,
        .messenger_folder = "\\Microsoft\\Messenger\\",
        .account_naming = AccountNaming::kSignInName,
        .winks_folder = kLiveWinksFolder,
        .counted = kLiveWinkParts[0],
        .offered_less = 0,
        .deleted = kLiveWinkParts,
        .wink_is_base_name = true,
        .confirmation_names_folder = true,
    },
};

// The rows by name, for tests.
inline constexpr const MessengerStore& kMsn7Store = kMessengerStores[0];
inline constexpr const MessengerStore& kWindowsLiveStore = kMessengerStores[1];

// The store's Messenger data folder in `place`, as Windows names it ("C:\...\MSN Messenger\");
// nothing when the place has no such data folder.
std::optional<std::string> MessengerDataFolder(const MessengerStore& store,
                                               const std::string& place);

// The name of the account folder of `sSignInName` in the store; nothing when the name cannot
// be one folder name there.
std::optional<std::string> AccountFolderOf(const MessengerStore& store,
                                             std::string_view sSignInName);

// The Wink that a file of the store's Winks folder is part of.
std::string_view WinkOf(const MessengerStore& store, std::string_view file);

}  // namespace kestrova
