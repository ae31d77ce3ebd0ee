#!/bin/sh
# Writes the catalogue template: every text that the sources in po/POTFILES mark for
# translation (Translate, TranslatePlural, N_), the desktop file's and the AppStream entry's.
# Needs xgettext (gettext) and AppStream's rules for its entry (appstream).
#   scripts/extract-messages.sh [OUTPUT]     (default po/kestrova.pot)
set -eu
cd "$(dirname "$0")/.."
out=${1:-po/kestrova.pot}
version=$(sed -n 's/^project(Kestrova VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -v '^#' po/POTFILES >"$out.files"
# Each text is placed by its file alone, not its line: a text that only moves leaves the template
# as it was.
xgettext --from-code=UTF-8 --language=C++ --keyword=Translate --keyword=TranslatePlural:1,2 \
  --keyword=N_ --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
  --package-name=Kestrova --package-version="$version" \
  --msgid-bugs-address=https://kestrova.example --files-from="$out.files" --output="$out"
rm -f "$out.files"
# The menu entry's words (its name is the program's own), and the software centres' entry, by
# AppStream's rules for what in it is text.
# Each run names the package again: xgettext writes the header anew when it joins.
package="--package-name=Kestrova --package-version=$version"
xgettext --join-existing --language=Desktop --keyword= --keyword=GenericName --keyword=Comment \
  --keyword=Keywords --add-location=file --sort-by-file $package --output="$out" \
  packaging/kestrova.desktop
xgettext --join-existing --its=/usr/share/gettext/its/metainfo.its --add-location=file \
  --sort-by-file $package --output="$out" packaging/example.kestrova.kestrova.metainfo.xml.in
