// Reading a .mo catalogue in place: every table and text is checked once, when it is opened, so
// that a lookup is a plain binary search.
#include "platform/text/mo_catalogue.h"

#include <cstring>
#include <initializer_list>
#include <string>

namespace kestrova {
namespace {

// The file's first word, as msgfmt writes it on a little-endian machine (or when told to).
constexpr std::uint32_t kMagic = 0x950412de;
// The header's words that a lookup needs: the magic, the revision, the number of entries and
// the two tables' offsets.
constexpr std::size_t kHeaderRead = 20;
// An entry in either table: the text's length without its NUL, then its offset.
constexpr std::uint32_t kEntrySize = 8;

// The rules that catalogues write, without their spaces and outer brackets.
struct KnownRule {
  std::string_view expression;
  PluralRule rule;
};
constexpr KnownRule kKnownRules[] = {
    {"n!=1", PluralRule::kNotOne},
    {"n>1", PluralRule::kAboveOne},
    {"0", PluralRule::kSingleForm},
};

// The value of the header's Plural-Forms line; empty when it has none.
std::string_view PluralFormsLine(std::string_view header) {
  constexpr std::string_view kName = "Plural-Forms:";
  while (!header.empty()) {
    const std::size_t end = header.find('\n');
    const std::string_view line = header.substr(0, end);
    if (line.substr(0, kName.size()) == kName) return line.substr(kName.size());
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace

PluralRule PluralRuleOf(std::string_view header) {
  // "nplurals=2; plural=(n > 1);": the expression after "plural=", up to its ";".
  std::string line;
  for (const char c : PluralFormsLine(header)) {
    if (c != ' ' && c != '\t' && c != '\r') line += c;
  }
  constexpr std::string_view kPlural = ";plural=";
  const std::size_t at = line.find(kPlural);
  if (at == std::string::npos) return PluralRule::kNotOne;
  std::string_view expression = std::string_view(line).substr(at + kPlural.size());
  expression = expression.substr(0, expression.find(';'));
  while (expression.size() >= 2 && expression.front() == '(' && expression.back() == ')') {
    expression = expression.substr(1, expression.size() - 2);
  }
  for (const KnownRule& known : kKnownRules) {
    if (expression == known.expression) return known.rule;
  }
  return PluralRule::kNotOne;
}

std::size_t PluralForm(PluralRule rule, unsigned long long number) {
  switch (rule) {
    case PluralRule::kNotOne:
      return number != 1 ? 1 : 0;
    case PluralRule::kAboveOne:
      return number > 1 ? 1 : 0;
    case PluralRule::kSingleForm:
      return 0;
  }
  return 0;
}

MoCatalogue::MoCatalogue(std::span<const unsigned char> bytes) : bytes_(bytes) {
  count_ = Checked();
  // A refused catalogue keeps nothing of its bytes.
  if (count_ == 0) {
    *this = MoCatalogue();
    return;
  }
  // The header is the translation of the empty text, which sorts first.
  if (*Text(originals_, 0) == '\0') {
    rule_ = PluralRuleOf({Text(translations_, 0), Length(translations_, 0)});
  }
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

std::optional<std::uint32_t> MoCatalogue::IndexOf(const char* english) const {
  if (*english == '\0') return std::nullopt;
  std::uint32_t low = 0;
  std::uint32_t high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    // An entry with plural forms holds its singular, a NUL, then its plural: the comparison
    // stops at the singular.
    const int order = std::strcmp(english, Text(originals_, middle));
    if (order == 0) return middle;
    if (order < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

const char* MoCatalogue::Find(const char* english) const {
  const std::optional<std::uint32_t> index = IndexOf(english);
  if (!index) return nullptr;
  // Other tools than msgfmt may keep an entry with an empty translation.
  const char* translation = Text(translations_, *index);
  return *translation != '\0' ? translation : nullptr;
}

const char* MoCatalogue::FindPlural(const char* english, unsigned long long number) const {
  const std::optional<std::uint32_t> index = IndexOf(english);
  if (!index) return nullptr;
  // The forms lie one after another, each with its NUL; the last NUL ends the translation.
  const char* first = Text(translations_, *index);
  const char* end = first + Length(translations_, *index);
  const char* form = first;
  for (std::size_t skip = PluralForm(rule_, number); skip > 0; --skip) {
    form += std::strlen(form) + 1;
    if (form > end) {
      form = first;
      break;
    }
  }
  return *form != '\0' ? form : nullptr;
}

std::uint32_t MoCatalogue::Word(std::size_t at) const {
  return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
}

std::uint32_t MoCatalogue::Length(std::uint32_t table, std::uint32_t index) const {
  return Word(table + std::size_t{kEntrySize} * index);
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
