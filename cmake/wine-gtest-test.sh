#!/bin/bash
# Checks cmake/wine-gtest.sh against stand-in test programs: shell scripts that print what a
# GoogleTest program under Wine might, run by a stand-in for Wine ($WINE, which
# cmake/wine-run.sh follows). A run or a listing that Wine did not carry to its end must fail,
# whatever Wine's status; a whole one must keep its status.
set -u
wrapper=$(cd "$(dirname "$0")" && pwd)/wine-gtest.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#!/bin/sh\nexec /bin/sh "$@"\n' >"$work/wine"
chmod +x "$work/wine"
export WINE=$work/wine
# A prefix of its own, where no wineserver runs, for the wrapper's look at the server.
export WINEPREFIX=$work/prefix

opening='[==========] Running 2 tests from 1 test suite.'
tests='[ RUN      ] Suite.One\r\n[       OK ] Suite.One (0 ms)\r\n[ RUN      ] Suite.Two\r\n[       OK ] Suite.Two (0 ms)'
closing='[==========] 2 tests from 1 test suite ran. (1 ms total)\r\n[  PASSED  ] 2 tests.'
listing='Suite.\r\n  One\r\n  Two'

failures=0
# check <what> <expected wrapper status: 0 or "fails"> <program's status> <output> [arguments]
check() {
  local what=$1 expected=$2 status=$3 output=$4
  shift 4
  {
    [ -n "$output" ] && printf 'printf "%%b\\r\\n" "%s"\n' "$output"
    echo "exit $status"
  } >"$work/program.exe"
  "$wrapper" "$work/program.exe" "$@" >"$work/out" 2>&1
  local got=$?
  if { [ "$expected" = fails ] && [ "$got" -ne 0 ]; } || [ "$expected" = "$got" ]; then
    echo "ok: $what (status $got)"
  else
    echo "FAILED: $what: the wrapper ended with $got, expected $expected; it printed:"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  fi
}

check "a whole run that passed" 0 0 "$opening\r\n$tests\r\n$closing"
check "a whole run that failed keeps its status" 1 1 "$opening\r\n$tests\r\n$closing"
check "a run that printed nothing, status 0" fails 0 ""
check "a run that printed nothing, status 3" 3 3 ""
check "a run cut short after its opening line, status 0" fails 0 "$opening\r\n$tests"
check "a run with its opening line alone, status 0" fails 0 "$opening"
check "a whole listing" 0 0 "$listing" --gtest_list_tests
check "a listing that named no test, status 0" fails 0 "" --gtest_list_tests
[ "$failures" -eq 0 ]
