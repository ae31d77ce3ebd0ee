#!/bin/bash
# Rounds of count_delete_timing.exe under Wine: each round makes two identical Winks folders in
# the prefix's temporary folder (N Winks of 96 bytes, N/100 + 1 other files, a sub-folder),
# from Linux, then times Kestrova's count and delete on one and a bare Win32 loop on the other.
#     tests/wine/count-delete-timing.sh <build folder> [winks, default 100000] [rounds, default 3]
#                                       [Linux folder to make them in, default the prefix's Temp]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-100000}
rounds=${3:-3}
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix}"
export WINEDEBUG=-all
if [ $# -ge 4 ]; then
  temp_unix=$(mktemp -d "$4/kestrova-timing.XXXXXX")
  made=$temp_unix
else
  temp_unix=$(winepath -u "$(wine cmd /c echo %TEMP% | tr -d '\r')" | tr -d '\n')
  made=
fi
results=$(mktemp)
trap 'rm -f "$results"; rm -rf "$temp_unix"/kestrova-timing-[ab] $made' EXIT

for round in $(seq "$rounds"); do
  for side in a b; do
    python3 - "$temp_unix/kestrova-timing-$side" "$count" <<'PYTHON'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(os.path.join(folder, "extras"))
body = b"w" * 96
for i in range(count):
    with open(os.path.join(folder, "wink-%06d.dat" % i), "wb") as f:
        f.write(body)
for i in range(count // 100 + 1):
    with open(os.path.join(folder, "note-%04d.txt" % i), "wb") as f:
        f.write(body)
PYTHON
  done
  sync
  first=$([ $((round % 2)) -eq 1 ] && echo a || echo b)
  line=$(wine "$build/tests/wine/count_delete_timing.exe" \
    "$(winepath -w "$temp_unix/kestrova-timing-a")\\" "$(winepath -w "$temp_unix/kestrova-timing-b")\\" \
    "$count" "$first" | tr -d '\r')
  echo "round $round ($first first): $line"
  echo "$line" >>"$results"
done
awk -v n="$count" '
  { ours[NR] = $7; bare[NR] = $11 }
  function median(v, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
  }
  END { o = median(ours, NR); b = median(bare, NR)
        printf "%d Winks, %d rounds, medians: Kestrova %.1f ms, bare loop %.1f ms, ratio %.2f\n", n, NR, o, b, o / b }
' "$results"
