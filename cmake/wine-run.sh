#!/bin/bash
# Runs a cross-built Windows program under Wine for CTest: quiet, in $WINEPREFIX (which
# scripts/test-windows.sh makes for the run), with Wine's CRLF line ends turned into LF so that
# CTest's GoogleTest discovery reads the names as it does on Linux. The output goes through
# files, not pipes: Wine's own background processes, started by the first program of a
# session, inherit them and would hold a pipe open long after the program ends.
# $WINE, when set, is the loader to use instead of `wine` (one that can also start 32-bit
# programs: scripts/setup-wine32.sh).
export WINEDEBUG=${WINEDEBUG:--all}
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"${WINE:-wine}" "$@" >"$out" 2>"$err"
status=$?
tr -d '\r' <"$out"
tr -d '\r' <"$err" >&2
exit $status
