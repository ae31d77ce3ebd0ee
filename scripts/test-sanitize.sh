#!/bin/bash
# The Linux program and every unit, platform and fault test built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the test that made it), then run by ctest.
# KESTROVA_ASAN_BUILD_DIR sets the build folder (build/asan, the asan preset's own).
set -eu
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
build=${KESTROVA_ASAN_BUILD_DIR:-build/asan}

scripts/install-deps.sh build test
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
