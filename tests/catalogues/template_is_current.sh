#!/bin/sh
# Fails when po/kestrova.pot is not what scripts/extract-messages.sh extracts from the sources
# now, its creation date aside: a text was added, changed or moved without the template.
#   template_is_current.sh SOURCE_DIR WORK_DIR
set -eu
exec 2>&1
source=$1
work=$2
mkdir -p "$work"
"$source/scripts/extract-messages.sh" "$work/kestrova.pot"
if ! diff -u -I '^"POT-Creation-Date: ' "$source/po/kestrova.pot" "$work/kestrova.pot"; then
  echo "po/kestrova.pot is out of date: run scripts/extract-messages.sh, then bring each" \
       "po/<language>.po up to it" >&2
  exit 1
fi
echo "po/kestrova.pot holds every text of the sources"
