#!/bin/sh
# Fails when a source of the program marks a text for translation (Translate, TranslatePlural
# or N_ around a string literal) but is missing from po/POTFILES, so that its texts would never
# reach the catalogues.
#   sources_are_listed.sh SOURCE_DIR
set -eu
cd "$1"
missing=0
for file in $(find account winks window platform -type f \( -name '*.cpp' -o -name '*.h' \) \
                ! -name '*_test.cpp' | LC_ALL=C sort); do
  # A call may break its line before the literal.
  if tr '\n' ' ' <"$file" |
      grep -qE '(^|[^[:alnum:]_])(Translate|TranslatePlural|N_)[[:space:]]*\([[:space:]]*"'; then
    if ! grep -qxF "$file" po/POTFILES; then
      echo "$file marks texts for translation but is not in po/POTFILES"
      missing=1
    fi
  fi
done
[ "$missing" -eq 0 ] && echo "po/POTFILES lists every source that marks texts"
exit $missing
