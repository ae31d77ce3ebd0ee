#!/bin/sh
# The Linux build and its unit and platform tests.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test
cmake --preset linux >/dev/null
cmake --build --preset linux
ctest --preset linux
