// A folder named two ways: as Windows programs name it, and as this process opens it.
#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// `text` is backslash text ending with a backslash ("C:\users\ana\AppData\Roaming\"). `host` is
// the same folder as the file services open it, ending with the host's separator: the same
// text on Windows, the real folder inside the Wine prefix on Linux; empty when `text` names
// no folder that the place has.
struct FolderPath {
  std::string text;
  std::string host;
};

// `text`, a folder path ending with a backslash, in `place` (a name that AppDataPlaces::List
// gave).
FolderPath FolderIn(const std::string& place, std::string text);

// The sub-folder `name` of `folder`. Where the host's names are case-sensitive, an entry that
// differs from `name` only in letter case is taken, as Wine takes it.
FolderPath SubFolder(const FolderPath& folder, std::string_view name);

}  // namespace kestrova
