"""The languages of po/LINGUAS, their built catalogues, and the font size the GTK program
chooses in each (kestrova-font-sizes, which measures on a screen). Run on its own, it prints
that table for every language, measured on a virtual screen (scripts/font-sizes.sh):

    /usr/bin/python3 tests/e2e/languages.py
"""

import gettext
import os
import subprocess
import sys
from pathlib import Path

from kestrova_e2e import DEFAULT_TIMEOUT, REPO, Build, VirtualScreen

LANGUAGES = [language for language in
             (line.split("#")[0].strip()
              for line in (REPO / "po" / "LINGUAS").read_text().splitlines())
             if language]


def catalogue_folder(program):
    """Where `program` finds its catalogues: the locale folder beside it (a build folder's),
    else share/locale of the prefix it is installed in."""
    folder = Path(program).resolve().parent
    beside = folder / "locale"
    return beside if beside.is_dir() else folder.parent / "share" / "locale"


def read_catalogue(path):
    """A compiled catalogue (.mo) as Python's gettext reads it."""
    with open(path, "rb") as compiled:
        return gettext.GNUTranslations(compiled)


def font_sizes(build, screen, folder, languages):
    """kestrova-font-sizes run on `screen` for `languages`, whose catalogues are in `folder`:
    its exit status (0 when every text fits at 7 points or more) and its Markdown table."""
    done = subprocess.run(
        [str(build.folder / "tests" / "catalogues" / "kestrova-font-sizes"), str(folder),
         *languages],
        env=dict(os.environ, DISPLAY=screen.name), capture_output=True, text=True,
        timeout=DEFAULT_TIMEOUT)
    return done.returncode, done.stdout + done.stderr


if __name__ == "__main__":
    build = Build.from_environment()
    screen = VirtualScreen()
    try:
        status, table = font_sizes(build, screen, catalogue_folder(build.program), LANGUAGES)
    finally:
        screen.close()
    print(table, end="")
    sys.exit(status)
