#!/bin/sh
# The Linux program's end-to-end tests: the real window on a virtual screen, driven through
# the accessibility bus, then the destroy cases under valgrind. Each run ends with
# "e2e: N passed, N failed".
set -eu
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
scripts/install-deps.sh build e2e
cmake --preset linux >/dev/null
cmake --build --preset linux
export KESTROVA_BUILD_DIR="$PWD/build/linux"
# A private session bus: the accessibility bus starts on it and ends with it.
status=0
dbus-run-session -- /usr/bin/python3 tests/e2e/run_e2e.py "$@" || status=1
# The windows destroyed from outside once more, under valgrind's memcheck, which sees a freed
# window read inside GTK too.
if [ $# -eq 0 ]; then
  KESTROVA_E2E_MEMCHECK=valgrind KESTROVA_E2E_SLOWDOWN=12 \
    dbus-run-session -- /usr/bin/python3 tests/e2e/run_e2e.py -k DestroyedFromOutside || status=1
fi
exit $status
