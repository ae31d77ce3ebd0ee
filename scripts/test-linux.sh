#!/bin/sh
# The Linux build and its unit and platform tests.
set -eu
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
scripts/install-deps.sh build test
cmake --preset linux >/dev/null
cmake --build --preset linux
ctest --preset linux
