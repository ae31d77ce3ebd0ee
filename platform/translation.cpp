// Translating a text that a table holds as a view of a string literal.
#include "platform/translation.h"

#include <cassert>

namespace kestrova {

std::string_view Translate(std::string_view english) {
  if (english.empty()) return english;
  // A literal ends with its NUL, which the catalogue's lookup needs.
  assert(english.data()[english.size()] == '\0');
  return Translate(english.data());
}

std::string TranslateNumber(const char* english, long long number) {
  std::string text = Translate(english);
  // Replaced by hand rather than by printf: the format comes from a catalogue file.
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

}  // namespace kestrova
