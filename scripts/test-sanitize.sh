#!/bin/bash
# The Linux program and every unit, platform and fault test built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the test that made it), then run by ctest; then
# the end-to-end tests of windows destroyed from outside, on this build of the program.
# KESTROVA_ASAN_BUILD_DIR sets the build folder (build/asan, the asan preset's own).
set -eu
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
build=${KESTROVA_ASAN_BUILD_DIR:-build/asan}

scripts/install-deps.sh build test e2e
cmake --preset asan -B "$build" >/dev/null
cmake --build "$build" -j 2

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
if [ "$build" = build/asan ]; then
  ctest --preset asan -j 2
else
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j 2
fi

# A window or box destroyed from outside while the program holds it: a read of it after it
# was freed ends the program with a failure status, which the tests check. GLib's objects come
# from malloc, where the sanitizer sees them. What GTK and its libraries still hold at exit is
# theirs, so leaks are not looked for here.
KESTROVA_BUILD_DIR="$PWD/$build" G_SLICE=always-malloc \
  ASAN_OPTIONS=detect_leaks=0:detect_stack_use_after_return=1 \
  dbus-run-session -- /usr/bin/python3 tests/e2e/run_e2e.py -k DestroyedFromOutside
