#!/bin/bash
# Runs a cross-built GoogleTest program under Wine for CTest (through cmake/wine-run.sh) and
# fails loudly when Wine did not run it to its end. GoogleTest always prints: a listing names
# at least one test, and a run ends with its "[==========] N tests from M test suites ran."
# line. Without it the program never ran or was cut short (the loader or the wineserver
# refused it, or the server ended it), which is a failure even when Wine's status says 0.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$(dirname "$0")/wine-run.sh" "$@" >"$out"
status=$?
cat "$out"

listing=false
for argument in "$@"; do
  [ "$argument" = --gtest_list_tests ] && listing=true
done
if $listing; then
  grep -q '^  [^ ]' "$out" && exit $status
  what="listed no test"
else
  grep -Eq '^\[==========\] [0-9]+ tests? from [0-9]+ test (suite|case)s? ran\.' "$out" &&
    exit $status
  what="did not report the end of its run"
fi
if wineserver -k0 2>/dev/null; then
  server="a wineserver is running"
else
  server="no wineserver is running"
fi
echo "wine-gtest.sh: $1 $what: Wine ended it with status $status after printing" \
  "$(wc -c <"$out") bytes ($server for ${WINEPREFIX:-~/.wine})" >&2
[ "$status" -ne 0 ] && exit "$status"
exit 1
