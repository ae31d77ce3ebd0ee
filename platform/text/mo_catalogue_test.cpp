// MoCatalogue over mo_catalogue_test.po and mo_catalogue_test_de.po as msgfmt compiles them,
// sound and damaged, and the plural rules it reads from a catalogue's header.
#include "platform/text/mo_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using Bytes = std::vector<unsigned char>;

// A compiled fixture, which the build writes into the tests' working folder.
Bytes Fixture(const char* name = "mo_catalogue_test.mo") {
  std::ifstream in(name, std::ios::binary);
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

struct RuleCase {
  const char* header;
  PluralRule rule;
};

TEST(PluralRuleOf, ReadsTheKnownRulesAndTakesAnyOtherForEnglishs) {
  const RuleCase cases[] = {
      {"Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n",
       PluralRule::kNotOne},
      {"Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n > 1);\n",
       PluralRule::kAboveOne},
      {"Plural-Forms: nplurals=2; plural=n>1;", PluralRule::kAboveOne},
      {"Plural-Forms:  nplurals=2 ;  plural = ( n > 1 ) ;\r\n", PluralRule::kAboveOne},
      {"Plural-Forms: nplurals=2; plural=((n > 1));\n", PluralRule::kAboveOne},
      {"Plural-Forms: nplurals=1; plural=0;\n", PluralRule::kSingleForm},
      // No rule, or one outside the table: English's.
      {"", PluralRule::kNotOne},
      {"Content-Type: text/plain; charset=UTF-8\n", PluralRule::kNotOne},
      {"Plural-Forms: nplurals=2;\n", PluralRule::kNotOne},
      {"X-Plural-Forms: nplurals=2; plural=(n > 1);\n", PluralRule::kNotOne},
      {"Plural-Forms: nplurals=2; plural=(n > 1) || (n == 0);\n", PluralRule::kNotOne},
      {"Plural-Forms: nplurals=2; plural=n > 10;\n", PluralRule::kNotOne},
      {"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);\n",
       PluralRule::kNotOne},
      {"Content-Type: text/plain; plural=(n > 1);\n", PluralRule::kNotOne},
  };
  for (const RuleCase& c : cases) {
    EXPECT_EQ(PluralRuleOf(c.header), c.rule) << c.header;
  }
}

TEST(PluralForm, GivesEachRulesFormForANumber) {
  const unsigned long long numbers[] = {0, 1, 2, 11, 21, ~0ull};
  const std::vector<std::size_t> not_one = {1, 0, 1, 1, 1, 1};
  const std::vector<std::size_t> above_one = {0, 0, 1, 1, 1, 1};
  std::vector<std::size_t> forms[3];
  for (const unsigned long long number : numbers) {
    forms[0].push_back(PluralForm(PluralRule::kNotOne, number));
    forms[1].push_back(PluralForm(PluralRule::kAboveOne, number));
    forms[2].push_back(PluralForm(PluralRule::kSingleForm, number));
  }
  EXPECT_EQ(forms[0], not_one);
  EXPECT_EQ(forms[1], above_one);
  EXPECT_EQ(forms[2], std::vector<std::size_t>(std::size(numbers), 0));
}

struct FormLookup {
  const char* fixture;
  const char* english;
  unsigned long long number;
  const char* form;  // nullptr: none
};

TEST(MoCatalogue, FindsTheFormThatTheCataloguesRuleGives) {
  constexpr const char* kAboveOne = "mo_catalogue_test.mo";
  constexpr const char* kNotOne = "mo_catalogue_test_de.mo";
  constexpr const char* kCount = "There are %d Winks for that user.";
  const FormLookup lookups[] = {
      {kAboveOne, "%d Wink", 0, "%d Wink só"},
      {kAboveOne, "%d Wink", 1, "%d Wink só"},
      {kAboveOne, "%d Wink", 2, "%d Winks juntos"},
      {kAboveOne, "%d Wink", 11, "%d Winks juntos"},
      {kNotOne, "%d Wink", 0, "%d Winks zusammen"},
      {kNotOne, "%d Wink", 1, "%d Wink allein"},
      {kNotOne, "%d Wink", 2, "%d Winks zusammen"},
      {kNotOne, kCount, 1, "Es gibt %d Wink."},
      {kNotOne, kCount, 3, "Es gibt %d Winks."},
      // Found by its singular alone.
      {kNotOne, "%d Winks", 2, nullptr},
      {kNotOne, "Winks", 2, nullptr},
      {kNotOne, "", 2, nullptr},
      // A text of one form, where the rule asks for the second: its one form, as gettext.
      {kAboveOne, "Winks deleted!", 2, "Winks excluídos!"},
  };
  for (const FormLookup& lookup : lookups) {
    SCOPED_TRACE(std::string(lookup.fixture) + ": " + lookup.english + ", " +
                 std::to_string(lookup.number));
    const Bytes bytes = Fixture(lookup.fixture);
    ASSERT_FALSE(bytes.empty()) << lookup.fixture << " is not in the working folder";
    const MoCatalogue catalogue(bytes);
    const char* found = catalogue.FindPlural(lookup.english, lookup.number);
    if (lookup.form == nullptr) {
      EXPECT_EQ(found, nullptr) << found;
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_STREQ(found, lookup.form);
    }
  }
  EXPECT_EQ(MoCatalogue(Fixture(kAboveOne)).plural_rule(), PluralRule::kAboveOne);
  EXPECT_EQ(MoCatalogue(Fixture(kNotOne)).plural_rule(), PluralRule::kNotOne);
  EXPECT_EQ(MoCatalogue().FindPlural("%d Wink", 1), nullptr);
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

// Which entry of the originals' table holds `english` (its singular, for plural forms).
std::size_t EntryOf(const Bytes& bytes, const char* english) {
  for (std::size_t i = 0; i < WordAt(bytes, 8); ++i) {
    const std::size_t offset = WordAt(bytes, Original(bytes, i) + 4);
    const char* original = reinterpret_cast<const char*>(bytes.data() + offset);
    if (std::strcmp(original, english) == 0) return i;
  }
  ADD_FAILURE() << english << " is not in the fixture";
  return 0;
}

// msgfmt leaves out an untranslated text, but another tool may write it with an empty
// translation, or leave one form of a text with plural forms empty; gettext shows the English.
// The emptied last form either keeps the old length, NULs to its end, or its length ends at
// the empty form, as a writer of that entry from scratch gives it ("%d Wink só", NUL, "").
TEST(MoCatalogue, TakesAnEmptyTranslationOrFormForNone) {
  for (const bool length_ends_at_empty_form : {false, true}) {
    SCOPED_TRACE(length_ends_at_empty_form ? "length ends at the empty form"
                                           : "length kept, NULs to its end");
    Bytes bytes = Fixture();
    ASSERT_FALSE(bytes.empty());
    // "Winks deleted!" translated as the empty text: length 0, at the NUL that ends its text.
    const std::size_t deleted = Translation(bytes, EntryOf(bytes, "Winks deleted!"));
    SetWord(bytes, deleted + 4, WordAt(bytes, deleted + 4) + WordAt(bytes, deleted));
    SetWord(bytes, deleted, 0);
    // The second form of "%d Wink" emptied: NULs from the end of the first form on.
    const std::size_t wink = Translation(bytes, EntryOf(bytes, "%d Wink"));
    const std::size_t first_form = std::strlen("%d Wink só");
    const std::size_t start = WordAt(bytes, wink + 4);
    const std::size_t end = start + WordAt(bytes, wink);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(start + first_form),
              bytes.begin() + static_cast<std::ptrdiff_t>(end), '\0');
    if (length_ends_at_empty_form) {
      SetWord(bytes, wink, static_cast<std::uint32_t>(first_form + 1));
    }

    const MoCatalogue catalogue(bytes);
    ASSERT_EQ(catalogue.entries(), 7u) << "the changed fixture is still a sound catalogue";
    EXPECT_EQ(catalogue.Find("Winks deleted!"), nullptr);
    EXPECT_EQ(catalogue.FindPlural("Winks deleted!", 1), nullptr);
    EXPECT_EQ(catalogue.FindPlural("%d Wink", 2), nullptr);
    ASSERT_NE(catalogue.FindPlural("%d Wink", 1), nullptr);
    EXPECT_STREQ(catalogue.FindPlural("%d Wink", 1), "%d Wink só");
    EXPECT_STREQ(catalogue.Find("&Delete Winks"), "&Excluir Winks");
  }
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
