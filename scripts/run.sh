#!/bin/sh
# Sets up, builds and starts Kestrova on Linux. With no display, see scripts/demo.sh.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake --preset linux >/dev/null
cmake --build --preset linux
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: built build/linux/window/gtk/kestrova, but there is no display to show it on." >&2
  echo "run: scripts/demo.sh runs it on a virtual screen and saves a screenshot." >&2
  exit 1
fi
exec build/linux/window/gtk/kestrova
