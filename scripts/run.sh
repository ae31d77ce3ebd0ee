#!/bin/sh
# Sets up, builds and starts Kestrova on Linux.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset linux >/dev/null
cmake --build --preset linux
if [ -x build/linux/window/gtk/kestrova ]; then
  exec build/linux/window/gtk/kestrova
fi
echo "Built the core; the window comes with the front end."
