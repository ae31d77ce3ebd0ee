// MoCatalogue over mo_catalogue_test.po as msgfmt compiles it, sound and damaged.
#include "platform/mo_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using Bytes = std::vector<unsigned char>;

// The compiled fixture, which the build writes into the tests' working folder.
Bytes Fixture() {
  std::ifstream in("mo_catalogue_test.mo", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Lookup {
  const char* english;
  const char* translation;  // nullptr: none
};

constexpr Lookup kLookups[] = {
    {"&Delete Winks", "&Excluir Winks"},
    {"%d of the Winks could not be deleted.", "%d dos Winks não puderam ser excluídos."},
    {"Winks deleted!", "Winks excluídos!"},
    {"Ça va", "Tudo bem"},
    {"%d Wink", "%d Wink só"},  // the first of its plural forms
    {"Not translated", nullptr},
    {"Fuzzy", nullptr},
    {"Open", nullptr},  // translated only in its context
    {"", nullptr},      // the header's entry
    {"Winks", nullptr},
    {"Winks deleted!!", nullptr},
    {"!", nullptr},
    {"\xFF", nullptr},
};

TEST(MoCatalogue, FindsWhatMsgfmtCompiled) {
  const Bytes bytes = Fixture();
  ASSERT_FALSE(bytes.empty()) << "mo_catalogue_test.mo is not in the working folder";
  const MoCatalogue catalogue(bytes);
  EXPECT_EQ(catalogue.entries(), 7u);  // the header and six translated texts
  for (const Lookup& lookup : kLookups) {
    SCOPED_TRACE(lookup.english);
    const char* found = catalogue.Find(lookup.english);
    if (lookup.translation == nullptr) {
      EXPECT_EQ(found, nullptr) << found;
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_STREQ(found, lookup.translation);
    }
  }
  EXPECT_EQ(MoCatalogue().Find("&Delete Winks"), nullptr);
}

// The little-endian word at `at`.
std::uint32_t WordAt(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void SetWord(Bytes& bytes, std::size_t at, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(word >> 8 * i);
}

// Where entry `index` of the originals' or the translations' table lies.
std::size_t Original(const Bytes& bytes, std::size_t index) { return WordAt(bytes, 12) + 8 * index; }
std::size_t Translation(const Bytes& bytes, std::size_t index) {
  return WordAt(bytes, 16) + 8 * index;
}

struct Damage {
  const char* what;
  std::function<void(Bytes&)> apply;
};

TEST(MoCatalogue, RefusesADamagedCatalogueWhole) {
  const Damage damages[] = {
      {"another magic", [](Bytes& b) { b[0] ^= 1; }},
      {"written big-endian", [](Bytes& b) { SetWord(b, 0, 0xde120495); }},
      {"major revision 2", [](Bytes& b) { SetWord(b, 4, 0x00020000); }},
      {"more entries than the tables hold", [](Bytes& b) { SetWord(b, 8, 0x20000000); }},
      {"the originals' table past the end",
       [](Bytes& b) { SetWord(b, 12, static_cast<std::uint32_t>(b.size())); }},
      {"the translations' table running past the end",
       [](Bytes& b) { SetWord(b, 16, static_cast<std::uint32_t>(b.size() - 4)); }},
      {"a text past the end",
       [](Bytes& b) { SetWord(b, Original(b, 3) + 4, static_cast<std::uint32_t>(b.size())); }},
      {"a text whose offset wraps round",
       [](Bytes& b) { SetWord(b, Translation(b, 2) + 4, 0xFFFFFFF0); }},
      {"a text running past the end",
       [](Bytes& b) { SetWord(b, Translation(b, 2), static_cast<std::uint32_t>(b.size())); }},
      {"a text without its NUL",
       [](Bytes& b) { b[WordAt(b, Original(b, 2) + 4) + WordAt(b, Original(b, 2))] = 'x'; }},
      {"originals out of order",
       [](Bytes& b) {
         for (std::size_t i = 0; i < 8; ++i) std::swap(b[Original(b, 1) + i], b[Original(b, 2) + i]);
       }},
  };
  const Bytes sound = Fixture();
  ASSERT_FALSE(sound.empty());
  for (const Damage& damage : damages) {
    Bytes bytes = sound;
    damage.apply(bytes);
    const MoCatalogue catalogue(bytes);
    EXPECT_EQ(catalogue.entries(), 0u) << damage.what;
    EXPECT_EQ(catalogue.Find("&Delete Winks"), nullptr) << damage.what;
  }
}

// A catalogue cut short loses at least its last text's NUL.
TEST(MoCatalogue, RefusesEveryCatalogueCutShort) {
  const Bytes sound = Fixture();
  ASSERT_FALSE(sound.empty());
  for (std::size_t size = 0; size < sound.size(); ++size) {
    // A copy of exactly this size, so that a read past it is a read past an allocation.
    const Bytes bytes(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(size));
    const MoCatalogue catalogue(bytes);
    EXPECT_EQ(catalogue.entries(), 0u) << size << " bytes";
    EXPECT_EQ(catalogue.Find("&Delete Winks"), nullptr) << size << " bytes";
  }
}

// Whatever one byte is changed to, a lookup gives nothing or a text that ends within the bytes.
TEST(MoCatalogue, AnyOneByteChangedReadsOnlyTheCatalogue) {
  const Bytes sound = Fixture();
  ASSERT_FALSE(sound.empty());
  for (std::size_t at = 0; at < sound.size(); ++at) {
    for (const unsigned char value : {0x00, 0x80, 0xFF}) {
      Bytes bytes = sound;
      bytes[at] = value;
      const MoCatalogue catalogue(bytes);
      for (const Lookup& lookup : kLookups) {
        const char* found = catalogue.Find(lookup.english);
        if (found == nullptr) continue;
        const auto* start = reinterpret_cast<const unsigned char*>(found);
        ASSERT_TRUE(start >= bytes.data() && start < bytes.data() + bytes.size())
            << "byte " << at << " set to " << int{value};
        ASSERT_NE(std::memchr(start, '\0', static_cast<std::size_t>(bytes.data() + bytes.size() - start)),
                  nullptr)
            << "byte " << at << " set to " << int{value};
      }
    }
  }
}

}  // namespace
}  // namespace kestrova
