#!/bin/sh
# Takes the README's pictures of the GTK window in other languages, from the built catalogues:
# docs/images/linux-<language>.png for Portuguese (Brazil) and German, or for the languages
# named (each one of po/LINGUAS). scripts/demo.sh draws each on a virtual screen.
#   scripts/language-screenshots.sh [LANGUAGE...]
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- pt_BR de
for language in "$@"; do
  if ! sed 's/#.*//' po/LINGUAS | grep -qxF "$language"; then
    echo "language-screenshots: '$language' is not a language of po/LINGUAS" >&2
    exit 2
  fi
done
for language in "$@"; do
  # The C locale in UTF-8 reads the LANGUAGE list, so no locale of the language is needed.
  env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 LANGUAGE="$language" \
    scripts/demo.sh "docs/images/linux-$language.png"
done
