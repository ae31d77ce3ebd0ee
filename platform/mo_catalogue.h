// A compiled gettext catalogue (.mo) read where it lies in memory: the Windows program's
// translations, which are compiled into it as resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kestrova {

class MoCatalogue {
 public:
  // A catalogue that translates nothing.
  MoCatalogue() = default;

  // Reads the catalogue held in `bytes`, which must stay where they are while it is used. A
  // catalogue damaged anywhere (a table or a text outside the bytes, a text without its NUL,
  // originals out of order), written big-endian, or of an unknown major revision translates
  // nothing at all.
  explicit MoCatalogue(std::span<const unsigned char> bytes);

  // The translation of `english`, or nullptr where the catalogue has none or an empty one. The
  // empty text, whose entry holds the catalogue's header, has none.
  const char* Find(const char* english) const;

  // How many entries the catalogue holds, its header among them: 0 for one it refused.
  std::size_t entries() const { return count_; }

 private:
  // The number of entries when the bytes hold a sound catalogue, else 0; sets the tables.
  std::uint32_t Checked();
  std::uint32_t Word(std::size_t at) const;
  // The text of entry `index` of the table at `table`, or nullptr when it does not lie within
  // the bytes with its NUL.
  const char* Text(std::uint32_t table, std::uint32_t index) const;

  std::span<const unsigned char> bytes_;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

}  // namespace kestrova
