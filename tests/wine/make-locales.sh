#!/bin/bash
# Makes the host locales that Wine takes the user's language from, where they are missing:
#     tests/wine/make-locales.sh pt_BR.UTF-8 de_DE.UTF-8 ...
# Each comes from Debian's locale sources (the locales package), in UTF-8. localedef writes
# the machine's locale archive, which takes root.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
for locale in "$@"; do
  name=${locale%%.*}
  # `locale -a` names a UTF-8 locale in its own spelling: pt_BR.utf8.
  locale -a | grep -qx "$name.utf8" && continue
  if [ ! -f "/usr/share/i18n/locales/$name" ]; then
    echo "make-locales: the C library knows no locale $name" >&2
    exit 1
  fi
  echo "make-locales: $name.UTF-8"
  $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
