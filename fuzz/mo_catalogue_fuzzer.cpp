// MoCatalogue on arbitrary bytes: a lookup, of a text or of one of its plural forms, gives
// nothing or a text that is not empty and ends inside the bytes, the empty text is never
// translated, and a catalogue refused whole translates nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/text/mo_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so that a read past it is a read past an allocation.
  const std::vector<unsigned char> bytes(data, data + size);
  const kestrova::MoCatalogue catalogue(bytes);

  // Texts to look up: the input's own NUL-ended pieces, which hold a sound catalogue's
  // originals, and a few that no catalogue starts with.
  std::vector<std::string> texts = {"", "&Delete Winks", "\xFF"};
  for (std::size_t start = 0; start < size;) {
    const void* end = std::memchr(data + start, '\0', size - start);
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - data) - start
            : size - start;
    texts.emplace_back(reinterpret_cast<const char*>(data + start), length);
    start += length + 1;
  }
  for (const std::string& text : texts) {
    // The translation, and each form of a text with plural forms that the rules can ask for.
    for (const char* found :
         {catalogue.Find(text.c_str()), catalogue.FindPlural(text.c_str(), 0),
          catalogue.FindPlural(text.c_str(), 1), catalogue.FindPlural(text.c_str(), 2)}) {
      if (found == nullptr) continue;
      FUZZ_CHECK(catalogue.entries() > 0);
      FUZZ_CHECK(!text.empty());
      FUZZ_CHECK(*found != '\0');
      const auto* start = reinterpret_cast<const unsigned char*>(found);
      FUZZ_CHECK(start >= bytes.data() && start < bytes.data() + bytes.size());
      FUZZ_CHECK(std::memchr(start, '\0', static_cast<std::size_t>(bytes.data() + bytes.size() -
                                                                   start)) != nullptr);
    }
  }
  return 0;
}
