// Translating a text that a table holds as a view of a string literal, and a text with a
// number.
#include "platform/text/translation.h"

#include <cassert>

namespace kestrova {

std::string_view Translate(std::string_view english) {
  if (english.empty()) return english;
  // A literal ends with its NUL, which the catalogue's lookup needs.
  assert(english.data()[english.size()] == '\0');
  return Translate(english.data());
}

std::string TranslatePlural(const char* singular, const char* plural, long long number) {
  assert(number >= 0);
  std::string text = TranslateForm(singular, plural, static_cast<unsigned long long>(number));
  // Replaced by hand rather than by printf: the format comes from a catalogue file.
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

}  // namespace kestrova
