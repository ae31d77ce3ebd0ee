// A listing of a whole folder tree (kinds, sizes, modes, contents, link targets, never
// following a link), to prove that a run changed nothing but what it was meant to.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace kestrova::faults {

struct TreeEntry {
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::filesystem::perms permissions = std::filesystem::perms::none;
  std::string contents;  // a regular file's bytes, or a symbolic link's target
  std::string dos_attributes;

  bool operator==(const TreeEntry&) const = default;
};

// Every entry under `root`, keyed by its path relative to `root` with '/' separators.
using TreeSnapshot = std::map<std::string, TreeEntry>;

TreeSnapshot SnapshotTree(const std::filesystem::path& root);

// Empty when `after` is `before` less exactly the entries `removed`; otherwise a description
// of every difference, for the test's failure message.
std::string DiffExceptRemoved(const TreeSnapshot& before, const TreeSnapshot& after,
                              const std::set<std::string>& removed);

}  // namespace kestrova::faults
