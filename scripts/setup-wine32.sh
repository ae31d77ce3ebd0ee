#!/bin/bash
# Sets up a 32-bit Wine that runs here under qemu-i386 user emulation, for testing the 32-bit
# release on machines that cannot execute 32-bit code:
#     scripts/setup-wine32.sh <folder>
# The i386 Wine of exactly the installed wine64's version, and the libraries it loads, come from
# Debian's archive through an apt state of the folder's own (the machine's package database is
# never touched: an i386 Wine installed there would break the 64-bit one) and are unpacked into
# <folder>/root. <folder>/lib/wine then holds the loaders; a program started from its wine64
# runs 32-bit programs too. Quick when the folder is already set up for this Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: setup-wine32.sh <folder>" >&2; exit 2; }
"$here/install-deps.sh" wine32
mkdir -p "$1"
dest=$(cd "$1" && pwd)
# The folder is emptied and filled again below: never one that holds anything else.
if [ ! -e "$dest/.kestrova-wine32" ]; then
  [ -z "$(ls -A "$dest")" ] || { echo "setup-wine32: $dest is not empty" >&2; exit 2; }
  : >"$dest/.kestrova-wine32"
fi
version=$(dpkg-query -W -f='${Version}' wine64)
# The Wine version and the folder's make-up: a folder made before a change is made again.
made="$version with wine64-preloader"
if [ "$(cat "$dest/ready" 2>/dev/null)" = "$made" ]; then exit 0; fi

echo "setup-wine32: i386 Wine $version into $dest"
start=$SECONDS
rm -rf "$dest/root" "$dest/lib" "$dest/share" "$dest/ready"
root=$dest/root
apt=$dest/apt

# Downloads only, with an apt state of its own whose one architecture is i386.
mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/etc/sources.list.d" \
  "$apt/etc/preferences.d"
: >"$apt/state/status"
# The machine's own sources.
if [ -f /etc/apt/sources.list ]; then
  cp /etc/apt/sources.list "$apt/etc/sources.list.d/machine.list"
fi
for list in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [ -f "$list" ]; then cp "$list" "$apt/etc/sources.list.d/"; fi
done
cat >"$apt/apt.conf" <<CONF
APT::Architecture "i386";
APT::Architectures { "i386"; };
pkgCacheGen::Essential "none";
Dir::State "$apt/state";
Dir::State::status "$apt/state/status";
Dir::Cache "$apt/cache";
Dir::Cache::archives "$apt/cache/archives";
Dir::Etc::SourceList "$apt/etc/sources.list";
Dir::Etc::SourceParts "$apt/etc/sources.list.d";
Dir::Etc::Preferences "$apt/etc/preferences";
Dir::Etc::PreferencesParts "$apt/etc/preferences.d";
CONF
export APT_CONFIG=$apt/apt.conf
apt-get update -q >/dev/null
# Wine loads the X, TLS and D-Bus libraries at run time, so they are only its suggestions.
apt-get install -d -y -q --no-install-recommends \
  "wine32=$version" "libwine=$version" "wine32-preloader=$version" \
  libxcomposite1 libxcursor1 libxfixes3 libxi6 libxinerama1 libxrandr2 libxrender1 \
  libxxf86vm1 libgnutls30 libdbus-1-3 >/dev/null
unset APT_CONFIG

mkdir -p "$root"
for package in "$apt"/cache/archives/*.deb; do
  dpkg-deb -x "$package" "$root"
done
echo "setup-wine32: $(ls "$apt"/cache/archives/*.deb | wc -l) packages unpacked"

# Without its own cache the emulated loader would take the host's /lib32 libraries, if any.
printf '%s\n' /lib/i386-linux-gnu /usr/lib/i386-linux-gnu >"$root/etc/ld.so.conf"
ldconfig -r "$root"
# Wine's user32, dbghelp and others link mingw's zlib1.dll. The i386 libwine's install step
# would put a copy among Wine's DLLs, marked as one of Wine's own (in the DOS stub, after the
# 64-byte header) so that wineboot installs it into a prefix like the others.
zlib=/usr/i686-w64-mingw32/lib/zlib1.dll
{
  head -c 64 "$zlib"
  printf 'Wine builtin DLL\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
  tail -c +97 "$zlib"
} >"$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"

# The trap number fix, preloaded by the emulated loader only (qemu -L reads the sysroot's etc).
gcc -m32 -O2 -ffreestanding -nostdlib -shared -fPIC -o "$root/usr/lib/qemu_trap_number.so" \
  "$here/../tests/wine/qemu_trap_number.c" "$root/lib/i386-linux-gnu/libc.so.6"
echo /usr/lib/qemu_trap_number.so >"$root/etc/ld.so.preload"

# The loaders' folder. Wine looks for the 32-bit loader beside the running wine64 (through
# /proc/self/exe, hence a copy and not a link), and each loader finds its DLLs and data through
# paths relative to its own folder: ../<triplet>/wine and ../../share/wine.
loaders=$dest/lib/wine
mkdir -p "$loaders" "$dest/share"
ln -s /usr/lib/x86_64-linux-gnu "$dest/lib/x86_64-linux-gnu"
ln -s "$root/usr/lib/i386-linux-gnu" "$dest/lib/i386-linux-gnu"
ln -s /usr/share/wine "$dest/share/wine"
cp /usr/lib/wine/wine64 "$loaders/wine64"
# The 64-bit loader starts itself again through wine64-preloader beside it (a copy, for the same
# reason), which reserves Windows' address ranges before anything else can take them.
cp /usr/lib/wine/wine64-preloader.static "$loaders/wine64-preloader"
ln -s /usr/lib/wine/wineserver "$loaders/wineserver"
cp "$root/usr/lib/wine/wine" "$root/usr/lib/wine/wine-preloader.static" "$loaders/"
# The 32-bit loader starts itself again through wine-preloader, which reserves the address
# ranges Windows programs expect; here it runs inside the emulator.
cat >"$loaders/wine-preloader" <<SCRIPT
#!/bin/sh
exec /usr/bin/qemu-i386-static -L "$root" "$loaders/wine-preloader.static" "\$@"
SCRIPT
chmod +x "$loaders/wine-preloader"

rm -f "$apt"/cache/archives/*.deb
echo "$made" >"$dest/ready"
echo "setup-wine32: done in $((SECONDS - start)) s"
