"""The window in its users' languages. In a locale with a catalogue, every text of the window
and of its boxes is the catalogue's translation; in the C, POSIX and English locales it is
today's English; and in a pseudo-language 40 % longer than English no text is cut off and no
English is left. The expected texts come from the built catalogues, read with Python's gettext.
"""

import atexit
import gettext
import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pseudo_language
import test_window
from box_texts import COUNT, MORE
from kestrova_e2e import DEFAULT_TIMEOUT, KestrovaTestCase, Prefix
from languages import LANGUAGES, catalogue_folder, font_sizes, read_catalogue
from window_texts import BUTTON, LABELS, NOTICE, TOOLTIP, button_name

# The languages whose window is read end to end, each in a locale of its country.
LOCALES = {"pt_BR": "pt_BR.UTF-8", "de": "de_DE.UTF-8"}
RESOLUTIONS = [96, 120, 144]
SIGN_IN_NAME = "someone@example.com"
DESKTOP_COMMENT = "Delete all the Winks of an MSN Messenger 7 or Windows Live Messenger account"
HELP_TEXTS = ["Delete all the Winks of an MSN Messenger 7 or Windows Live Messenger account.",
              "Search only the Wine prefix DIR for Messenger's data",
              "Print the version and exit"]


def gtk_words(language):
    """GTK's own words (its buttons) in `language`, without their mnemonic underscores."""
    words = gettext.translation("gtk30", languages=[language], fallback=True)
    return lambda text: words.gettext(text).replace("_", "")


_locales = None


def locale_environment(locale):
    """The environment of a program run in `locale` ("pt_BR.UTF-8"): the locale is made once a
    run, in a folder of the run's own (LOCPATH), so that the system's locales stay as they are."""
    global _locales
    if _locales is None:
        _locales = Path(tempfile.mkdtemp(prefix="kestrova-locales-"))
        atexit.register(shutil.rmtree, _locales, True)
    if not (_locales / locale).is_dir():
        name, charset = locale.split(".")
        subprocess.run(["localedef", "-i", name, "-f", charset, str(_locales / locale)],
                       check=True, capture_output=True, timeout=60)
    return {"LOCPATH": str(_locales), "LC_ALL": locale, "LANGUAGE": None}


class LanguagesTest(KestrovaTestCase):

    def read_window(self, app):
        """The window's texts: its labels, the button's name and the link's tooltip."""
        return set(app.labels()), app.button().name, app.link().description

    def check_window(self, app, translate):
        """The window shows each of its texts as `translate` gives it, and nothing is cut off."""
        self.assertEqual(self.read_window(app),
                         ({translate(label) for label in LABELS} | {NOTICE},
                          button_name(translate(BUTTON)), translate(TOOLTIP)))
        test_window.WindowTest.check_layout(self, app, shown=translate)

    def check_boxes(self, app, words, gtk):
        """The confirmation and the not-found box say what the catalogue `words` gives, with
        GTK's own buttons as `gtk` gives them."""
        self.prefix.add_winks(SIGN_IN_NAME, ["a.dat", "b.dat"])
        box = self.press_and_read(app)
        self.assertEqual((box.text, box.buttons),
                         (self.confirmation(1, SIGN_IN_NAME, words=words),
                          [gtk("_Yes"), gtk("_No")]))
        app.answer(gtk("_No"))
        app.type_name("nobody@example.com")
        box = self.press_and_read(app)
        self.assertEqual((box.text, box.buttons),
                         (self.not_found(translate=words.gettext), [gtk("_OK")]))
        app.answer(gtk("_OK"))

    def test_in_a_locale_with_a_catalogue_every_text_is_its_translation(self):
        for language, locale in LOCALES.items():
            with self.subTest(language=language):
                path = catalogue_folder(self.build.program) / language / "LC_MESSAGES"
                words = read_catalogue(path / "kestrova.mo")
                translate = words.gettext
                window = [*LABELS, BUTTON, TOOLTIP]
                self.assertNotEqual([translate(text) for text in window], window,
                                    f"the {language} catalogue leaves the window in English")
                app = self.start(environment=locale_environment(locale))
                self.check_window(app, translate)
                self.check_boxes(app, words, gtk_words(language))
                app.stop()

    def test_a_number_takes_the_languages_singular_for_one_and_its_plural_for_two(self):
        """In French, whose rule is n > 1 (German's, n != 1, is the Windows tests'): the
        confirmation of 1 Wink and of 2, and the not-found box's "and 1 more" and "and 2 more"
        after ten prefixes, each as the catalogue's form for its number."""
        language, locale = "fr", "fr_FR.UTF-8"
        catalogue = read_catalogue(catalogue_folder(self.build.program) / language
                                   / "LC_MESSAGES" / "kestrova.mo")

        def form(english, number):
            return catalogue.ngettext(english, english, number).replace("%d", str(number))

        for english in (COUNT, MORE):
            self.assertNotEqual(form(english, 1).replace("1", "#"),
                                form(english, 2).replace("2", "#"),
                                f"the {language} catalogue has one form for {english!r}")
        home = self.folder / "home"
        bottles = []

        def add_bottle():
            bottle = Prefix(home / ".local/share/bottles/bottles" / f"bottle-{len(bottles):02}",
                            self.build.account_number)
            (bottle.root / "system.reg").write_text("WINE REGISTRY Version 2\n")
            bottles.append(bottle)

        for _ in range(11):
            add_bottle()
        # Started as the menu starts it, the program searches the home's bottles.
        app = self.start(environment=dict(locale_environment(locale), HOME=str(home),
                                          WINEPREFIX=None, XDG_DATA_HOME=None,
                                          XDG_CONFIG_HOME=None))
        gtk = gtk_words(language)
        app.type_name(SIGN_IN_NAME)
        for beyond_ten in (1, 2):
            with self.subTest(prefixes=10 + beyond_ten):
                if beyond_ten == 2:
                    add_bottle()
                box = self.press_and_read(app)
                self.assertEqual(box.text.splitlines()[-1], form(MORE, beyond_ten), box.text)
                app.answer(gtk("_OK"))
        # Two files are one Wink to delete, three are two.
        for names, shown in ((["a.dat", "b.dat"], 1), (["a.dat", "b.dat", "c.dat"], 2)):
            with self.subTest(winks=shown):
                bottles[0].add_winks(SIGN_IN_NAME, names)
                box = self.press_and_read(app)
                self.assertEqual(box.text.splitlines()[0], form(COUNT, shown), box.text)
                app.answer(gtk("_No"))

    def test_the_c_posix_and_english_locales_show_the_english(self):
        english = gettext.NullTranslations()
        cases = [
            {"LC_ALL": "C", "LANGUAGE": None},
            {"LC_ALL": "POSIX", "LANGUAGE": None},
            locale_environment("en_US.UTF-8"),
            # gettext reads no LANGUAGE list in the C locale.
            {"LC_ALL": "C", "LANGUAGE": "de"},
        ]
        for environment in cases:
            with self.subTest(**environment):
                app = self.start(environment=environment)
                self.check_window(app, english.gettext)
                self.check_boxes(app, english, gtk_words("C"))
                app.stop()

    def pseudo_program(self):
        """A copy of the program with the pseudo-language's catalogue beside it, where it
        looks first; and the catalogue."""
        folder = self.folder / "program"
        mo = folder / "locale" / pseudo_language.LANGUAGE / "LC_MESSAGES" / "kestrova.mo"
        pseudo_language.compile_catalogue(mo)
        shutil.copy2(self.build.program, folder / "kestrova")
        return folder / "kestrova", mo

    def test_a_pseudo_language_40_percent_longer_is_not_cut_off_and_leaves_no_english(self):
        program, mo = self.pseudo_program()
        translate = read_catalogue(mo).gettext
        # The C locale in UTF-8 reads the LANGUAGE list; no locale has the pseudo-language.
        environment = {"LC_ALL": "C.UTF-8", "LANGUAGE": pseudo_language.LANGUAGE}
        for dpi in RESOLUTIONS:
            with self.subTest(dpi=dpi):
                self.screen.set_x_resources(f"Xft.dpi:\t{dpi}\n")
                self.addCleanup(self.screen.set_x_resources, None)
                app = self.start(environment=environment, program=program)
                self.screen.set_x_resources(None)
                labels, button, tooltip = self.read_window(app)
                english = (labels | {button, tooltip}) & {*LABELS, button_name(BUTTON), TOOLTIP}
                self.assertEqual(english, set(), "English left in the window")
                self.check_window(app, translate)
                app.stop()

    def test_every_language_fits_at_7_points_or_more_at_96_120_and_144_dpi(self):
        _, mo = self.pseudo_program()
        for folder, languages in [(catalogue_folder(self.build.program), LANGUAGES),
                                  (mo.parents[2], [pseudo_language.LANGUAGE])]:
            with self.subTest(languages=languages):
                status, table = font_sizes(self.build, self.screen, folder, languages)
                self.assertEqual(status, 0, table)
                self.assertEqual(table.count("\n| "), len(languages) + 2, table)

    def test_an_installed_program_has_its_catalogues_and_translated_entries(self):
        root = self.folder / "installed"
        subprocess.run(["cmake", "--install", str(self.build.folder), "--prefix", str(root)],
                       check=True, capture_output=True)
        share = root / "share"
        desktop = (share / "applications" / "kestrova.desktop").read_text(encoding="utf-8")
        metainfo = ElementTree.parse(share / "metainfo" / "example.kestrova.kestrova.metainfo.xml")
        summaries = {element.get("{http://www.w3.org/XML/1998/namespace}lang"): element.text
                     for element in metainfo.getroot().iter("summary")}
        self.assertEqual(metainfo.getroot().findtext("translation"), "kestrova")
        for language in LANGUAGES:
            with self.subTest(language=language):
                translate = read_catalogue(
                    share / "locale" / language / "LC_MESSAGES" / "kestrova.mo").gettext
                self.assertIn(f"\nComment[{language}]={translate(DESKTOP_COMMENT)}\n", desktop)
                self.assertEqual(summaries.get(language), translate(DESKTOP_COMMENT))
        # Run from the prefix, the program finds them under share/locale.
        app = self.start(environment=locale_environment(LOCALES["de"]),
                         program=root / "bin" / "kestrova")
        self.check_window(
            app, read_catalogue(share / "locale" / "de" / "LC_MESSAGES" / "kestrova.mo").gettext)

    def test_the_help_page_speaks_the_locales_language(self):
        language = "pt_BR"
        translate = read_catalogue(catalogue_folder(self.build.program) / language
                                   / "LC_MESSAGES" / "kestrova.mo").gettext
        environment = dict(os.environ, **locale_environment(LOCALES[language]))
        del environment["LANGUAGE"]
        environment.pop("DISPLAY", None)
        done = subprocess.run([str(self.build.program), "--help"], env=environment,
                              capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotEqual([translate(text) for text in HELP_TEXTS], HELP_TEXTS,
                            f"the {language} catalogue leaves the help in English")
        for english in HELP_TEXTS:
            self.assertIn(translate(english), done.stdout)


if __name__ == "__main__":
    unittest.main()
