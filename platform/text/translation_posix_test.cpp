// TranslatePlural on Linux: gettext over the test catalogues that the build leaves where the
// program looks first, the locale folder beside it (pt_BR's rule is n > 1, de's n != 1).
#include "platform/text/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kestrova {
namespace {

struct Case {
  const char* language;
  const char* singular;
  const char* plural;
  long long number;
  const char* shown;
};

TEST(TranslatePlural, GivesTheFormOfTheLanguagesRuleWithTheNumberInPlace) {
  // gettext reads the LANGUAGE list in a UTF-8 locale, not in plain C.
  setenv("LC_ALL", "C.UTF-8", 1);
  constexpr const char* kCount = "There are %d Winks for that user.";
  const Case cases[] = {
      {"pt_BR", "%d Wink", "%d Winks", 0, "0 Wink só"},
      {"pt_BR", "%d Wink", "%d Winks", 1, "1 Wink só"},
      {"pt_BR", "%d Wink", "%d Winks", 2, "2 Winks juntos"},
      {"de", "%d Wink", "%d Winks", 0, "0 Winks zusammen"},
      {"de", "%d Wink", "%d Winks", 1, "1 Wink allein"},
      {"de", "%d Wink", "%d Winks", 2, "2 Winks zusammen"},
      {"de", kCount, kCount, 1, "Es gibt 1 Wink."},
      {"de", kCount, kCount, 21, "Es gibt 21 Winks."},
      // A text the catalogue lacks, and a language without one: English's own forms.
      {"de", "%d file", "%d files", 1, "1 file"},
      {"de", "%d file", "%d files", 2, "2 files"},
      {"en", "%d Wink", "%d Winks", 0, "0 Winks"},
      {"en", "%d Wink", "%d Winks", 1, "1 Wink"},
      {"en", kCount, kCount, 1, "There are 1 Winks for that user."},
      {"en", kCount, kCount, 1234567890123, "There are 1234567890123 Winks for that user."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.number));
    setenv("LANGUAGE", c.language, 1);
    LoadTranslations();
    EXPECT_EQ(TranslatePlural(c.singular, c.plural, c.number), c.shown);
  }
  unsetenv("LANGUAGE");
  LoadTranslations();
}

}  // namespace
}  // namespace kestrova
