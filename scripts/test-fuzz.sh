#!/bin/bash
# Builds the libFuzzer targets and runs each for a short bounded time on a copy of its seed
# corpus. KESTROVA_FUZZ_SECONDS sets the time per target (30), KESTROVA_FUZZ_BUILD_DIR the
# build folder (build/fuzz). Ends with "fuzz: N passed, N failed".
set -u
cd "$(dirname "$0")/.."
seconds=${KESTROVA_FUZZ_SECONDS:-30}
build=${KESTROVA_FUZZ_BUILD_DIR:-build/fuzz}

scripts/install-deps.sh build fuzz || exit 1
cmake --preset fuzz -B "$build" >/dev/null || exit 1
cmake --build "$build" -j 2 || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  program="$build/fuzz/$target"
  if [ ! -x "$program" ]; then
    echo "fuzz: $target was not built"
    failed=$((failed + 1))
    continue
  fi
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  cp "$seeds"* "$work/$target/corpus/"
  echo "--- $target (${seconds} s)"
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
      "$work/$target/corpus" >"$work/$target/log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$work/$target/log"
    echo "ok: $target"
    passed=$((passed + 1))
  else
    tail -n 40 "$work/$target/log"
    for artifact in "$work/$target/artifacts/"*; do
      [ -f "$artifact" ] || continue
      echo "failing input $(basename "$artifact") (hex):"
      od -An -tx1 "$artifact" | head -n 20
    done
    echo "FAILED: $target"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
