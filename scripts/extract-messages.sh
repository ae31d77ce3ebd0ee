#!/bin/sh
# Writes the catalogue template: every text that the sources in po/POTFILES mark for
# translation (Translate, TranslateNumber, N_), the desktop file's and the AppStream entry's.
#   scripts/extract-messages.sh [OUTPUT]     (default po/kestrova.pot)
set -eu
cd "$(dirname "$0")/.."
out=${1:-po/kestrova.pot}
version=$(sed -n 's/^project(Kestrova VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -v '^#' po/POTFILES >"$out.files"
xgettext --from-code=UTF-8 --language=C++ --keyword=Translate --keyword=TranslateNumber \
  --keyword=N_ --add-comments=TRANSLATORS: --sort-by-file --package-name=Kestrova \
  --package-version="$version" --msgid-bugs-address=https://kestrova.example \
  --files-from="$out.files" --output="$out"
rm -f "$out.files"
