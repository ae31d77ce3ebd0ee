#!/bin/bash
# Runs the Windows end-to-end tests: kestrova_e2e.exe drives kestrova.exe in the Wine prefix
# $WINEPREFIX (made by scripts/test-windows.sh). A stand-in xdg-open, first on PATH, records
# each address that the program's browser launch reaches (explorer.exe -> winebrowser ->
# xdg-open) instead of opening a browser. The driver reads the program's catalogues from the
# build folder, or from the folder KESTROVA_CATALOGUES names (a copy of the program given
# another catalogue), to know its texts in the language that LANG asks for.
#     tests/wine/run-e2e.sh <build folder> [--program <kestrova.exe>] [gtest options...]
# The driver comes from the build folder, and so does the program unless --program names
# another one: the 32-bit release, driven by the x86_64 driver through the shared wineserver.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
program=$build/window/win/kestrova.exe
if [ "${1:-}" = --program ]; then
  program=$2
  shift 2
fi
[ -f "$program" ] || { echo "run-e2e: no program $program" >&2; exit 2; }
: "${WINEPREFIX:?set WINEPREFIX to the test prefix}"
export WINEDEBUG=${WINEDEBUG:--all}

stage=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-e2e.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/bin"
export KESTROVA_LAUNCH_LOG="$stage/launches.log"
: >"$KESTROVA_LAUNCH_LOG"
cat >"$stage/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$KESTROVA_LAUNCH_LOG"
SCRIPT
chmod +x "$stage/bin/xdg-open"
export PATH="$stage/bin:$PATH"
export KESTROVA_CATALOGUES="${KESTROVA_CATALOGUES:-$build/window/win/catalogues}"
export KESTROVA_SCHEMES="$(cd "$(dirname "$0")" && pwd)/schemes"

"$(dirname "$0")/../../cmake/wine-run.sh" "$build/tests/wine/kestrova_e2e.exe" \
  "$(winepath -w "$program")" "$@"
