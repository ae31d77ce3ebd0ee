// End-to-end tests of kestrova.exe in the user's language: Wine gives it the language and
// country of the run's locale, and it shows its window and its boxes in the words of that
// language's catalogue, which the driver reads from the build (tests/wine/shown_language.h).
// scripts/test-windows.sh runs them once a language: LANG=pt_BR.UTF-8 tests/wine/run-e2e.sh ...
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/shown_language.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace {

std::wstring UserLocaleText(LCTYPE what) {
  wchar_t text[16] = {};
  GetLocaleInfoW(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), what, text, 16);
  return text;
}

TEST(InTheUsersLanguage, WineGivesTheLanguageAndCountryOfTheLocale) {
  const std::string locale = RunLocale();
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = name.find('_');
  const std::string language = name.substr(0, underscore);
  const std::wstring wine_language = UserLocaleText(LOCALE_SISO639LANGNAME);
  const std::wstring wine_country = UserLocaleText(LOCALE_SISO3166CTRYNAME);
  std::wcout << Wide(locale) << L": Wine's interface language " << wine_language << L"_"
             << wine_country << L", the catalogue "
             << (ShownCatalogue().empty() ? L"(none: English)" : Wide(ShownCatalogue())) << L"\n";
  if (language == "C" || language == "POSIX") {
    EXPECT_EQ(wine_language, L"en");
    return;
  }
  EXPECT_EQ(wine_language, Wide(language))
      << "the host has no locale " << locale << "? (tests/wine/make-locales.sh makes it)";
  if (underscore != std::string::npos) {
    EXPECT_EQ(wine_country, Wide(name.substr(underscore + 1)));
  }
}

// The tooltip's text, which it shows while the pointer rests on the link; empty when it shows
// none.
std::wstring LinksTooltip(const RunningProgram& program) {
  const HWND tooltip = FindOwnedWindow(program.window(), L"tooltips_class32");
  if (!tooltip) return {};
  PointAt(program.Control(kLink));
  std::wstring text;
  WaitFor([&] { return IsWindowVisible(tooltip) && !(text = TextOf(tooltip)).empty(); }, 5000);
  SetCursorPos(0, 0);
  return text;
}

TEST(InTheUsersLanguage, TheWindowShowsTheCataloguesTexts) {
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr) << "no visible window titled Kestrova with its controls";
  EXPECT_EQ(TextOf(program.window()), Wide(kCaption));
  const std::vector<HWND> children = Children(program.window());
  ASSERT_EQ(children.size(), kControls.size());
  bool translated = false;
  for (size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& entry = kControls[i];
    // The text box holds the sample sign-in name, which no language changes.
    const std::string_view english = i == kTextBox ? SampleSignInName : entry.text;
    EXPECT_EQ(TextOf(children[i]), Shown(english)) << entry.name;
    translated = translated || Shown(english) != Wide(english);
  }
  EXPECT_EQ(LinksTooltip(program), Shown(kLinkTooltip));
  if (!ShownCatalogue().empty()) {
    EXPECT_TRUE(translated) << "catalogue " << ShownCatalogue()
                            << " translates none of the window's texts";
  }
}

// The question before a delete of `shown` Winks in the catalogue's words, the count in the
// form that the catalogue gives for its number.
std::wstring Question(unsigned long long shown) {
  return ShownWithNumber("There are %d Winks for that user.", shown) + L"\r\n" +
         Shown("Would you like to delete all of them? (This includes the default MSN Messenger "
               "Winks)");
}

TEST(InTheUsersLanguage, TheConfirmationAsksInTheCataloguesWordsAndFormForTheNumber) {
  MessengerData data(kAbcNumber);
  std::vector<std::wstring> files = {L"a.dat", L"b.dat"};
  for (const std::wstring& name : files) data.AddFile(name);
  RunningProgram program;
  ASSERT_NE(program.window(), nullptr);
  // Two files are one Wink to delete, three are two.
  for (const unsigned long long shown : {1ull, 2ull}) {
    SCOPED_TRACE(shown);
    if (shown == 2) {
      files.push_back(L"c.dat");
      data.AddFile(files.back());
    }
    const HWND box = Press(program, L"abc");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageText(box), Question(shown));
    EXPECT_EQ(TextOf(box), Wide(kCaption));
    EXPECT_TRUE(Answer(box, IDNO));
  }
  EXPECT_EQ(data.Entries(), files);
  // In a language with a catalogue, one Wink and two read differently beyond their number.
  // (The pseudo-language run gives its catalogue to en_US, and keeps English's one form.)
  if (!ShownCatalogue().empty() && ShownCatalogue() != "en_US") {
    std::wstring one = Question(1);
    std::wstring two = Question(2);
    one.replace(one.find(L'1'), 1, L"#");
    two.replace(two.find(L'2'), 1, L"#");
    EXPECT_NE(one, two) << "catalogue " << ShownCatalogue() << " has one form for the count";
  }
}

}  // namespace
}  // namespace kestrova::e2e
