#!/bin/sh
# Sets up, builds and starts Kestrova on Linux, on the Messenger data of $WINEPREFIX (else
# ~/.wine). With no display there is no one to click: the demo then runs the window on a
# virtual screen, on a made-up account, and saves a screenshot.
set -eu
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; running the demo on a virtual screen instead (scripts/demo.sh)." >&2
  exec scripts/demo.sh
fi
scripts/install-deps.sh build
cmake --preset linux >/dev/null
cmake --build --preset linux
exec build/linux/window/gtk/kestrova
