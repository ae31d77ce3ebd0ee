// The program's texts in the user's language, from the catalogues built from po/.
#pragma once

#include <string>
#include <string_view>

// Marks a text for the catalogue where it stands (in a table, say); it is translated where it
// is shown. The same definition as GLib's, so that both may be seen at once.
#define N_(String) (String)

namespace kestrova {

// Chooses the catalogue of the user's language, once, before any text is shown: on Linux the
// locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), on Windows the user's interface language.
// Without a catalogue for it every text stays English.
void LoadTranslations();

// `english` in the user's language, or `english` itself where the catalogue has none. The
// result lives as long as the program.
const char* Translate(const char* english);

// As above for a text from a table, which must be a whole string literal.
std::string_view Translate(std::string_view english);

// The form of a text with a number that the user's language uses for `number`: its
// catalogue's, chosen by the catalogue's plural rule, else `singular` for 1 and `plural` for
// every other number.
const char* TranslateForm(const char* singular, const char* plural, unsigned long long number);

// As above with `number` in place of the text's "%d". `number` is a count, never negative.
std::string TranslatePlural(const char* singular, const char* plural, long long number);

}  // namespace kestrova
