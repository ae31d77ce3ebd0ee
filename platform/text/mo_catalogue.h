// A compiled gettext catalogue (.mo) read where it lies in memory: the Windows program's
// translations, which are compiled into it as resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kestrova {

// The rules by which a catalogue picks the form of a text with a number, as its header's
// Plural-Forms names them. They are read from a table of the known rules, never evaluated.
enum class PluralRule {
  kNotOne,      // n != 1: the first form for 1, the second for every other number
  kAboveOne,    // n > 1: the first form for 0 and 1, the second from 2 on
  kSingleForm,  // 0: one form for every number
};

// The rule that a catalogue's header (the translation of the empty text) names. A header
// without a Plural-Forms line, or with a rule outside the table, gets English's rule, n != 1:
// with it a catalogue of two forms still gives the first for one and the second for many.
PluralRule PluralRuleOf(std::string_view header);

// Which form, counting from 0, `rule` uses for `number`.
std::size_t PluralForm(PluralRule rule, unsigned long long number);

class MoCatalogue {
 public:
  // A catalogue that translates nothing.
  MoCatalogue() = default;

  // Reads the catalogue held in `bytes`, which must stay where they are while it is used. A
  // catalogue damaged anywhere (a table or a text outside the bytes, a text without its NUL,
  // originals out of order), written big-endian, or of an unknown major revision translates
  // nothing at all.
  explicit MoCatalogue(std::span<const unsigned char> bytes);

  // The translation of `english`, or nullptr where the catalogue has none or an empty one (as
  // gettext, which takes an empty translation for none). The empty text, whose entry holds
  // the catalogue's header, has none. For a text with plural forms, the first form.
  const char* Find(const char* english) const;

  // The form of the translation of `english` (a text with plural forms, found by its singular)
  // that the catalogue's rule gives for `number`; nullptr where the catalogue has none or that
  // form is empty. An entry with fewer forms than the rule asks for gives its first, as gettext
  // does.
  const char* FindPlural(const char* english, unsigned long long number) const;

  // How many entries the catalogue holds, its header among them: 0 for one it refused.
  std::size_t entries() const { return count_; }

  // The rule the catalogue's header names.
  PluralRule plural_rule() const { return rule_; }

 private:
  // The number of entries when the bytes hold a sound catalogue, else 0; sets the tables.
  std::uint32_t Checked();
  std::uint32_t Word(std::size_t at) const;
  // The text of entry `index` of the table at `table`, or nullptr when it does not lie within
  // the bytes with its NUL; and its length without that NUL.
  const char* Text(std::uint32_t table, std::uint32_t index) const;
  std::uint32_t Length(std::uint32_t table, std::uint32_t index) const;
  // Which entry holds `english`; none for the empty text.
  std::optional<std::uint32_t> IndexOf(const char* english) const;

  std::span<const unsigned char> bytes_;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
  PluralRule rule_ = PluralRule::kNotOne;
};

}  // namespace kestrova
