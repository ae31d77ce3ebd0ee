// The language that kestrova.exe shows in this run: the one that LANG asks Wine for, whose
// catalogue the driver reads from the build, as the program's own copy, to know the texts.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::e2e {

// The locale that this run's programs take their language from, as the C library resolves
// LC_MESSAGES, which Wine takes the interface language from: LC_ALL, else LC_MESSAGES, else
// LANG ("pt_BR.UTF-8"; "C" when none is set).
std::string RunLocale();

// The name of the catalogue that the program must show its texts from: the one of the run
// locale's language and country ("pt_BR"), else of its language alone ("de" for de_AT),
// among the build's catalogues in the folder KESTROVA_CATALOGUES names; empty for English.
const std::string& ShownCatalogue();

// `english`, a text of the program, as the program shows it in this run: its translation in
// ShownCatalogue, else itself.
std::wstring Shown(std::string_view english);

// `english`, a text with a number whose English is the same for every number, as the program
// shows it for `number`: the form that ShownCatalogue's rule gives, with the number in place of
// its "%d".
std::wstring ShownWithNumber(std::string_view english, unsigned long long number);

}  // namespace kestrova::e2e
