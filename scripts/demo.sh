#!/bin/sh
# Shows Kestrova at work without MSN Messenger: builds the program, makes a throwaway Wine-style
# prefix holding the Winks of the sample account (the sign-in name the window starts with),
# and starts the program on it. Press Delete Winks, answer Yes, and the Winks are gone.
#
#   scripts/demo.sh [SCREENSHOT.png]
#
# With no display (no $DISPLAY), it runs the window on a virtual screen and saves a screenshot
# instead (default: build/demo/kestrova.png). The prefix is removed when the demo ends.
set -eu
cd "$(dirname "$0")/.."
repo=$PWD
scripts/install-deps.sh build demo
cmake --preset linux >/dev/null
cmake --build --preset linux
program=$repo/build/linux/window/gtk/kestrova
sample=$("$repo/build/linux/tests/e2e/kestrova-account-number")
name=$(printf '%s' "$sample" | cut -f1)
number=$(printf '%s' "$sample" | cut -f2)

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-demo.XXXXXX")
server=
app=
trap 'kill $app $server 2>/dev/null || true; rm -rf "$prefix"' EXIT INT TERM

# The prefix as Wine lays it out: user.reg names the application-data folder on drive C:.
user=$(id -un)
roaming=$prefix/drive_c/users/$user/AppData/Roaming
mkdir -p "$prefix/dosdevices" "$roaming"
ln -s ../drive_c "$prefix/dosdevices/c:"
cat > "$prefix/user.reg" <<REG
WINE REGISTRY Version 2

[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000
"AppData"="C:\\\\users\\\\$user\\\\AppData\\\\Roaming"
REG
winks="$roaming/Microsoft/MSN Messenger/$number/Winks3"
mkdir -p "$winks"
for wink in dancing_pig kiss_and_wave laughing_cow hidden_heart; do
  printf 'A demo Wink: %s\n' "$wink" > "$winks/$wink.dat"
done
printf 'not a Wink\n' > "$winks/readme.txt"
# Wine keeps the hidden attribute in an extended attribute; a dot name does as well.
if ! setfattr -n user.DOSATTRIB -v '"0x2"' "$winks/hidden_heart.dat" 2>/dev/null; then
  mv "$winks/hidden_heart.dat" "$winks/.hidden_heart.dat"
fi
echo "demo: account $name (folder $number) has these Winks:"
ls -A "$winks" | sed 's/^/  /'

export WINEPREFIX=$prefix
if [ -n "${DISPLAY:-}" ]; then
  "$program"
  echo "demo: left in the Winks folder:"
  ls -A "$winks" | sed 's/^/  /'
  exit 0
fi

# No display: a virtual screen, and a picture of the window on it.
screenshot=${1:-$repo/build/demo/kestrova.png}
mkdir -p "$(dirname "$screenshot")"
fifo=$prefix/displayfd
mkfifo "$fifo"
Xvfb -noreset -nolisten tcp -displayfd 3 -screen 0 640x480x24 3>"$fifo" >/dev/null 2>&1 &
server=$!
read -r display < "$fifo"
export DISPLAY=:$display
"$program" &
app=$!
# The program's mapped top-level window titled Kestrova (GTK keeps other, unmapped ones).
shown_window() {
  for id in $(xwininfo -root -children 2>/dev/null | awk '/"Kestrova"/ { print $1 }'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return
    fi
  done
}
window=
for _ in $(seq 100); do
  window=$(shown_window)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "demo: the window did not appear" >&2
  exit 1
fi
sleep 0.3  # its first frame
import -window "$window" "$screenshot"
kill "$app"
echo "demo: no display, so the window ran on a virtual screen; its picture: $screenshot"
