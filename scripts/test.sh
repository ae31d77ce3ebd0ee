#!/bin/bash
# Sets up and runs every test: each scripts/test-<part>.sh in turn, then one summary line.
set -u
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
parts=(linux e2e windows sanitize fuzz release)
passed=0
failed=0
for part in "${parts[@]}"; do
  echo "=== test-$part"
  started=$SECONDS
  if "scripts/test-$part.sh"; then
    passed=$((passed + 1))
    echo "=== test-$part passed in $((SECONDS - started)) s"
  else
    echo "=== test-$part FAILED after $((SECONDS - started)) s"
    failed=$((failed + 1))
  fi
done
echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
