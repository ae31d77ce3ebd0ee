#!/bin/bash
# Runs the Windows end-to-end tests: kestrova_e2e.exe drives kestrova.exe in the Wine prefix
# $WINEPREFIX (made by scripts/test-windows.sh). A stand-in xdg-open, first on PATH, records
# each address that the program's browser launch reaches (explorer.exe -> winebrowser ->
# xdg-open) instead of opening a browser.
#     tests/wine/run-e2e.sh <build folder> [gtest options...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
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

"$(dirname "$0")/../../cmake/wine-run.sh" "$build/window/win/e2e/kestrova_e2e.exe" \
  "$(winepath -w "$build/window/win/kestrova.exe")" "$@"
