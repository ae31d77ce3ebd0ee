// Whole-tree listings for the fault tests.
#include "tests/faults/tree_snapshot.h"

#include <sys/xattr.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace kestrova::faults {
namespace fs = std::filesystem;
namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DosAttributes(const fs::path& entry) {
  char value[64];
  const ssize_t size = lgetxattr(entry.c_str(), "user.DOSATTRIB", value, sizeof value);
  return size > 0 ? std::string(value, static_cast<std::size_t>(size)) : std::string();
}

std::string Describe(const TreeEntry& entry) {
  std::ostringstream text;
  text << "type " << static_cast<int>(entry.type) << ", mode " << std::oct
       << static_cast<unsigned>(entry.permissions) << std::dec << ", "
       << entry.contents.size() << " bytes";
  if (entry.type == fs::file_type::symlink) text << " -> " << entry.contents;
  if (!entry.dos_attributes.empty()) text << ", DOSATTRIB " << entry.dos_attributes;
  return text.str();
}

}  // namespace

TreeSnapshot SnapshotTree(const fs::path& root) {
  TreeSnapshot snapshot;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
    const fs::file_status status = item.symlink_status();
    TreeEntry entry;
    entry.type = status.type();
    entry.permissions = status.permissions();
    if (entry.type == fs::file_type::regular) entry.contents = ReadFile(item.path());
    if (entry.type == fs::file_type::symlink) entry.contents = fs::read_symlink(item.path());
    entry.dos_attributes = DosAttributes(item.path());
    snapshot.emplace(item.path().lexically_relative(root).generic_string(), std::move(entry));
  }
  return snapshot;
}

std::string DiffExceptRemoved(const TreeSnapshot& before, const TreeSnapshot& after,
                              const std::set<std::string>& removed) {
  std::ostringstream diff;
  for (const std::string& name : removed) {
    if (!before.contains(name)) diff << "meant to be removed but never there: " << name << "\n";
    if (after.contains(name)) diff << "still there: " << name << "\n";
  }
  for (const auto& [name, entry] : before) {
    if (removed.contains(name)) continue;
    const auto now = after.find(name);
    if (now == after.end()) {
      diff << "removed: " << name << " (" << Describe(entry) << ")\n";
    } else if (!(now->second == entry)) {
      diff << "changed: " << name << " from " << Describe(entry) << " to "
           << Describe(now->second) << "\n";
    }
  }
  for (const auto& [name, entry] : after) {
    if (!before.contains(name)) diff << "added: " << name << " (" << Describe(entry) << ")\n";
  }
  return diff.str();
}

}  // namespace kestrova::faults
