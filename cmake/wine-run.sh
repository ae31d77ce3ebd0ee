#!/bin/bash
# Runs a cross-built Windows program under Wine for CTest: quiet, in $WINEPREFIX (which
# scripts/test-windows.sh makes for the run), with Wine's CRLF line ends turned into LF so that
# CTest's GoogleTest discovery reads the names as it does on Linux.
set -o pipefail
export WINEDEBUG=${WINEDEBUG:--all}
wine "$@" | tr -d '\r'
