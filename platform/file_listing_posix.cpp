// The find-first / find-next listing on Linux, with the attributes that Wine gives files: a
// leading dot or user.DOSATTRIB bit 0x2 makes a file hidden, bit 0x4 makes it a system file.
#include "platform/file_listing.h"

#include "platform/wine/dos_attrib.h"
#include "platform/folder_stream_posix.h"
#include "platform/wildcard.h"

namespace kestrova {

struct FileListing::State {
  FolderStream folder;
  std::string name_pattern;
  unsigned mask = 0;
  int dot_entries_left = 0;  // "." and ".." come first, before what readdir gives

  bool Admits(const dirent& entry) const;
  ListResult Next();
};

namespace {

// An empty name pattern (the pattern ended in a backslash) takes every entry.
bool NameMatches(std::string_view pattern, std::string_view name) {
  return pattern.empty() || WildcardMatch(pattern, name);
}

}  // namespace

// Counting a big folder with hidden and system files admitted reads each entry's name and
// type from readdir and nothing more; a stat only for links and file systems that give no
// type, and the attribute text only when the mask leaves out something it could reveal.
bool FileListing::State::Admits(const dirent& entry) const {
  if (!NameMatches(name_pattern, entry.d_name)) return false;
  const EntryKind kind = KindOf(folder.fd(), entry);
  if (kind == EntryKind::kGone) return false;
  if (kind == EntryKind::kFolder && !(mask & kAttributeDirectory)) return false;

  const bool admits_hidden = (mask & kAttributeHidden) != 0;
  const bool admits_system = (mask & kAttributeSystem) != 0;
  if (admits_hidden && admits_system) return true;
  if (entry.d_name[0] == '.' && !admits_hidden) return false;
  const unsigned attributes = DosAttributes(folder.host_path() + entry.d_name);
  if ((attributes & kAttributeHidden) && !admits_hidden) return false;
  if ((attributes & kAttributeSystem) && !admits_system) return false;
  return true;
}

ListResult FileListing::State::Next() {
  ListResult result;
  while (dot_entries_left > 0) {
    const char* name = dot_entries_left-- == 2 ? "." : "..";
    // The folder's own entries are folders, neither hidden nor system.
    if ((mask & kAttributeDirectory) && NameMatches(name_pattern, name)) {
      result.name = name;
      return result;
    }
  }
  while (const dirent* entry = folder.Next()) {
    if (Admits(*entry)) {
      result.name = entry->d_name;
      return result;
    }
  }
  result.error = folder.error();
  folder = FolderStream();  // exhausted or failed: let the folder go now
  return result;
}

FileListing::FileListing() : state_(std::make_unique<State>()) {}

FileListing::~FileListing() = default;

ListResult FileListing::ListFirst(std::string_view pattern, unsigned attribute_mask) {
  const PatternParts parts = SplitPattern(pattern);
  state_ = std::make_unique<State>();
  ListResult result;
  result.error = state_->folder.Open(parts.folder);
  if (!state_->folder.is_open()) return result;
  state_->name_pattern = parts.name_pattern;
  state_->mask = attribute_mask;
  state_->dot_entries_left = 2;
  return state_->Next();
}

ListResult FileListing::ListNext() { return state_->Next(); }

}  // namespace kestrova
