#!/bin/bash
# Takes a screenshot of kestrova.exe running under Wine on a virtual X server, with Wine
# drawing its own title bar, in a throwaway prefix, in English or in the language of a locale
# (which it makes on the host when missing).
#     tests/wine/screenshot.sh <kestrova.exe> <output.png> [dots per inch, 96 by default]
#                              [locale, C.UTF-8 by default: pt_BR.UTF-8, de_DE.UTF-8, ...]
#                              [colour scheme: a .reg file such as tests/wine/schemes/dark.reg]
# Needs Debian's xvfb, x11-utils and imagemagick besides Wine.
set -euo pipefail
program=$(realpath "$1")
output=$2
dpi=${3:-96}
locale=${4:-C.UTF-8}
scheme=${5:+$(realpath "$5")}
[ "$locale" = C.UTF-8 ] || "$(dirname "$0")/make-locales.sh" "$locale"
# Wine takes the program's language from the locale.
unset LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES
export LANG=$locale
export WINEDEBUG=-all
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-shot.XXXXXX")
xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
PATH=$PATH:/usr/lib/wine

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <&"$display_fd"
export DISPLAY=":$number"

wine wineboot -i >/dev/null 2>&1
wineserver -w
# No window manager: Wine draws the frame itself. Debian's Wine does not find fonts-wine's
# Tahoma where it installs it.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The screen's resolution, which Wine's programs read from here as they start.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# The system colours, which Wine's programs read from the registry as they start.
[ -z "$scheme" ] || wine regedit "$(winepath -w "$scheme")" >/dev/null 2>&1

wine "$program" >/dev/null 2>&1 &
for _ in $(seq 100); do
  xwininfo -root -tree | grep -q '"Kestrova"' && break
  sleep 0.1
done
sleep 1  # let it paint
import -window root "$output"
/usr/bin/convert "$output" -trim +repage "$output"
