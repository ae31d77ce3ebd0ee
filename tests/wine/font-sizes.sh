#!/bin/bash
# Prints the dialog font's size that the Windows program chooses in each language that it
# carries, with Wine's own Tahoma, at 96 dots per inch or the resolutions given; in a throwaway
# Wine prefix with no display. Builds tests/wine/font_sizes.exe first.
#     tests/wine/font-sizes.sh <x86_64 build folder, build/win64> [dots per inch...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cmake --build "$build" --target font_sizes kestrova >/dev/null
export WINEDEBUG=-all WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-fonts.XXXXXX")
trap '/usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
unset DISPLAY WAYLAND_DISPLAY
wine wineboot -i >/dev/null 2>&1
wine "$build/tests/wine/font_sizes.exe" "$(winepath -w "$build/window/win/catalogues")" "$@" |
  tr -d '\r'
