#!/bin/bash
# One wineserver for a whole CTest run of the Windows tests (CTest's fixture `wine_server`):
#   wine-server.sh start <marker>  boots $WINEPREFIX under a persistent server, unless one runs
#   wine-server.sh stop <marker>   stops that server again, if `start` started it
# Without it each test program would start a server of its own or meet one on its way out
# (Debian's starts with -p0: it shuts down as soon as its last program ends), and a program
# that arrives then may be refused or ended before it prints a thing. A server that was
# already running is waited for (it may be the one that listed the tests, on its way out),
# unless KESTROVA_PERSISTENT_WINESERVER=1 says that the caller keeps a persistent one for the
# prefix (scripts/test-windows.sh does, for its whole run): that one is used and left as it is.
# $WINE, when set, is the loader to use instead of `wine`.
set -u
action=$1
marker=$2
export WINEDEBUG=${WINEDEBUG:--all}
prefix=${WINEPREFIX:-$HOME/.wine}

case $action in
  start)
    rm -f "$marker"
    if [ "${KESTROVA_PERSISTENT_WINESERVER:-}" = 1 ]; then
      if wineserver -k0 2>/dev/null; then
        echo "the caller's persistent wineserver runs for $prefix: the tests use it"
        exit 0
      fi
      echo "KESTROVA_PERSISTENT_WINESERVER=1, but no wineserver runs for $prefix" >&2
      exit 1
    fi
    # Debian's server ends a moment after its last program; one that a program of the
    # prefix keeps up does not end, and then these tests cannot have a server of their own.
    if ! timeout 30 wineserver -w; then
      echo "a wineserver for $prefix is still running after 30 s (is a program using it?)" >&2
      exit 1
    fi
    # The server needs the prefix's folder; the first program then fills an empty one.
    mkdir -p "$prefix" && wineserver -p </dev/null >/dev/null 2>&1 || {
      echo "no persistent wineserver could be started for $prefix" >&2
      exit 1
    }
    echo "$prefix" >"$marker"
    # Booted: the prefix made or brought up to date, and Wine's services running.
    if ! "${WINE:-wine}" wineboot </dev/null >/dev/null 2>&1; then
      echo "wineboot failed in $prefix" >&2
      exit 1
    fi
    echo "a persistent wineserver runs for $prefix"
    ;;
  stop)
    [ -f "$marker" ] || exit 0
    wineserver -k 2>/dev/null
    wineserver -w
    rm -f "$marker"
    echo "the wineserver for $prefix stopped"
    ;;
  *)
    echo "usage: $0 start|stop <marker file>" >&2
    exit 2
    ;;
esac
