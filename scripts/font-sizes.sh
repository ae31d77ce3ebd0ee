#!/bin/sh
# Prints, as a Markdown table, the dialog font size that the GTK program chooses in each
# language of po/LINGUAS at 96, 120 and 144 dpi (docs/linux.md, "Languages"), measured on a
# virtual screen from the built catalogues; ends with status 1, naming the texts, when a
# language's texts do not fit at 7 points or more.
#   scripts/font-sizes.sh
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh build e2e >&2
cmake --preset linux >/dev/null
cmake --build --preset linux >&2
exec /usr/bin/python3 tests/e2e/languages.py
