// Reading a .mo catalogue in place: every table and text is checked once, when it is opened, so
// that a lookup is a plain binary search.
#include "platform/mo_catalogue.h"

#include <cstring>
#include <initializer_list>

namespace kestrova {
namespace {

// The file's first word, as msgfmt writes it on a little-endian machine (or when told to).
constexpr std::uint32_t kMagic = 0x950412de;
// The header's words that a lookup needs: the magic, the revision, the number of entries and
// the two tables' offsets.
constexpr std::size_t kHeaderRead = 20;
// An entry in either table: the text's length without its NUL, then its offset.
constexpr std::uint32_t kEntrySize = 8;

}  // namespace

MoCatalogue::MoCatalogue(std::span<const unsigned char> bytes) : bytes_(bytes) {
  count_ = Checked();
  // A refused catalogue keeps nothing of its bytes.
  if (count_ == 0) *this = MoCatalogue();
}

std::uint32_t MoCatalogue::Checked() {
  if (bytes_.size() < kHeaderRead || Word(0) != kMagic || Word(4) >> 16 > 1) return 0;
  const std::uint32_t count = Word(8);
  originals_ = Word(12);
  translations_ = Word(16);
  for (const std::uint32_t table : {originals_, translations_}) {
    if (table > bytes_.size() || count > (bytes_.size() - table) / kEntrySize) return 0;
  }
  // Each text in the bytes with its NUL, and the originals in the order the search needs.
  const char* previous = nullptr;
  for (std::uint32_t i = 0; i < count; ++i) {
    const char* original = Text(originals_, i);
    if (original == nullptr || Text(translations_, i) == nullptr) return 0;
    if (previous != nullptr && std::strcmp(previous, original) > 0) return 0;
    previous = original;
  }
  return count;
}

const char* MoCatalogue::Find(const char* english) const {
  if (*english == '\0') return nullptr;
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const int order = std::strcmp(english, Text(originals_, middle));
    if (order == 0) {
      const char* translation = Text(translations_, middle);
      return *translation != '\0' ? translation : nullptr;
    }
    if (order < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

std::uint32_t MoCatalogue::Word(std::size_t at) const {
  return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
}

const char* MoCatalogue::Text(std::uint32_t table, std::uint32_t index) const {
  const std::size_t entry = table + std::size_t{kEntrySize} * index;
  const std::uint32_t length = Word(entry);
  const std::uint32_t offset = Word(entry + 4);
  if (offset > bytes_.size() || length >= bytes_.size() - offset ||
      bytes_[offset + length] != '\0') {
    return nullptr;
  }
  return reinterpret_cast<const char*>(bytes_.data() + offset);
}

}  // namespace kestrova
