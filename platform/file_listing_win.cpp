// The Windows folder listing: the shared walk over a folder's matching entries (FolderSearch),
// filtered by attributes.
#include "platform/file_listing.h"

#include "platform/folder_search_win.h"
#include "platform/wide_text_win.h"

namespace kestrova {
namespace {

constexpr DWORD kMaskedAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
static_assert(kAttributeHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(kAttributeSystem == FILE_ATTRIBUTE_SYSTEM);
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);

}  // namespace

struct FileListing::State {
  FolderSearch search;
  DWORD mask = 0;
};

FileListing::FileListing() : state_(std::make_unique<State>()) {}
FileListing::~FileListing() = default;

ListResult FileListing::ListFirst(std::string_view pattern, unsigned attribute_mask) {
  state_->mask = attribute_mask;
  if (std::error_code error = state_->search.Open(pattern)) return {std::string(), error};
  return ListNext();
}

ListResult FileListing::ListNext() {
  while (const WIN32_FIND_DATAW* entry = state_->search.Next()) {
    // Listed only when each of its hidden, system and folder attributes is admitted.
    if ((entry->dwFileAttributes & kMaskedAttributes & ~state_->mask) == 0) {
      return {Narrow(entry->cFileName), {}};
    }
  }
  return {std::string(), state_->search.error()};
}

}  // namespace kestrova
