#!/bin/sh
# Fails when a language of po/LINGUAS has no catalogue, or its catalogue lacks a message of
# po/kestrova.pot, leaves one untranslated or fuzzy, drops a button's "&" access key, or fails
# msgfmt's checks (its header, and each "%d" kept): a new text cannot ship in English.
#   catalogues_are_complete.sh SOURCE_DIR
set -u
exec 2>&1
po=$1/po
failed=0
for language in $(sed 's/#.*//' "$po/LINGUAS"); do
  catalogue=$po/$language.po
  if [ ! -f "$catalogue" ]; then
    echo "$language: po/$language.po is missing (copy po/kestrova.pot to it and translate it)"
    failed=1
    continue
  fi
  # msgcmp names each message of the template that the catalogue lacks, leaves untranslated
  # or marks fuzzy.
  if msgfmt --check --check-accelerators='&' --output-file=/dev/null "$catalogue" &&
     msgcmp "$catalogue" "$po/kestrova.pot"; then
    echo "$language: complete"
  else
    echo "$language: po/$language.po is incomplete or fails its checks (above)"
    failed=1
  fi
done
exit $failed
