#!/bin/bash
# The release: scripts/release.sh run in two clean clones of HEAD at different paths, whose
# files must be byte for byte the same; the first clone's release is then checked (zip,
# lintian, AppStream and desktop file), its Windows program shown in Portuguese under the
# 32-bit Wine, the package installed with apt, its catalogues listed by dpkg, driven by the GTK
# end-to-end tests as /usr/bin/kestrova, and purged. Ends with "release: N passed, N failed".
set -u
cd "$(dirname "$0")/.."
# The tests read the program's English: the C locale in UTF-8 and no LANGUAGE list, whatever
# the developer's own locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
repo=$PWD
scripts/install-deps.sh build test e2e release windows || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-test-release.XXXXXX")
installed_by_us=0
cleanup() {
  if [ "$installed_by_us" = 1 ] && dpkg-query -W kestrova >/dev/null 2>&1; then
    apt-get purge -y -q -o DPkg::Lock::Timeout=600 kestrova >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
# check NAME COMMAND...: one test; its output is shown when it fails.
check() {
  local name=$1 started=$SECONDS
  shift
  if "$@" >"$work/check.log" 2>&1; then
    echo "ok   $name ($((SECONDS - started)) s)"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    tail -n 60 "$work/check.log" | sed 's/^/     /'
    failed=$((failed + 1))
  fi
}

version=$(sed -n 's/^project(Kestrova VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
deb="kestrova_${version}-1_amd64.deb"
zip="kestrova-${version}-win32.zip"

clone() { git clone -q --no-local "$repo" "$1"; }
commit_all() {
  git -C "$1" -c user.name=test -c user.email=test@localhost commit -q -a -m "$2"
}

# -- Refusals: nothing is built, and dist/ is left as it was.

refuses_dirty_tree() {
  local tree="$work/dirty"
  clone "$tree"
  echo "a local change" >>"$tree/README.md"
  echo "not committed" >"$tree/notes.txt"
  if "$tree/scripts/release.sh" >"$work/out" 2>&1; then
    echo "the release went ahead"; return 1
  fi
  cat "$work/out"
  grep -q "README.md" "$work/out" && grep -q "notes.txt" "$work/out" && [ ! -e "$tree/dist" ]
}
check "a dirty tree is refused, naming the changed files" refuses_dirty_tree

# names_the_failed_step STEP SED-SCRIPT FILE WHY: a commit that breaks FILE makes the release
# fail at STEP, which it names with WHY, leaving an earlier dist/ as it was.
names_the_failed_step() {
  local tree="$work/broken"
  rm -rf "$tree"
  clone "$tree"
  sed -i "$2" "$tree/$3"
  commit_all "$tree" "break $3"
  mkdir "$tree/dist"
  echo "an earlier release" >"$tree/dist/marker"
  if "$tree/scripts/release.sh" >"$work/out" 2>&1; then
    echo "the release went ahead"; return 1
  fi
  cat "$work/out"
  grep -q "FAILED at step '$1'" "$work/out" && grep -qF "$4" "$work/out" &&
    [ "$(ls -A "$tree/dist")" = marker ] && [ "$(cat "$tree/dist/marker")" = "an earlier release" ]
}
check "a changelog ahead of the project's version stops the release, named" \
  names_the_failed_step "versions agree" "1s/($version-1)/(9.9.9-1)/" debian/changelog \
  "CMakeLists.txt has version '$version' but debian/changelog '9.9.9'"
check "a failing build stops the release, named, with its log" \
  names_the_failed_step "Debian package" "s/^Build-Depends: /&no-such-package-here, /" \
  debian/control "Unmet build dependencies: no-such-package-here"

# -- Two releases of the same commit from different paths.

first="$work/a"
second="$work/clone-of-the-same-commit"
release_in() {
  clone "$1" && "$1/scripts/release.sh"
}
check "release from a clean clone" release_in "$first"
check "release from a second clean clone at another path" release_in "$second"

identical_releases() {
  local name status=0
  for name in "$deb" "$zip" SHA256SUMS; do
    cmp "$first/dist/$name" "$second/dist/$name" || status=1
  done
  return $status
}
check "both releases are byte for byte the same (exe in the zip, deb, zip)" identical_releases

dist_complete() (
  cd "$first/dist" || exit 1
  ls -A
  [ "$(ls -A | LC_ALL=C sort | tr '\n' ' ')" = "SHA256SUMS $zip $deb " ] && sha256sum -c SHA256SUMS
)
check "dist/ holds the package, the zip and SHA256SUMS that match them" dist_complete

# The zip's entries in order, text files with CRLF, every date the commit's, and the program:
# a 32-bit PE with no link time and the project's version in its version resource.
zip_contents() {
  /usr/bin/python3 - "$first/dist/$zip" "$version" "$(git -C "$first" log -1 --format=%ct)" \
    "$first/LICENSE" <<'EOF'
import struct, sys, time, zipfile
path, version, epoch, license_path = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
archive = zipfile.ZipFile(path)
names = [entry.filename for entry in archive.infolist()]
assert names == ["LICENSE.txt", "README.txt", "kestrova.exe"], names
stamp = time.gmtime(epoch)[:6]
stamp = stamp[:5] + (stamp[5] // 2 * 2,)  # a zip keeps time to two seconds
for entry in archive.infolist():
    assert entry.date_time == stamp, (entry.filename, entry.date_time)
for name in ("README.txt", "LICENSE.txt"):
    text = archive.read(name)
    assert text.count(b"\n") > 0 and text.count(b"\n") == text.count(b"\r\n"), name
license_text = open(license_path, "rb").read().replace(b"\n", b"\r\n")
assert archive.read("LICENSE.txt") == license_text, "LICENSE.txt is not LICENSE"
assert b"Kestrova " + version.encode() in archive.read("README.txt"), "README.txt: no version"

exe = archive.read("kestrova.exe")
pe = struct.unpack_from("<I", exe, 0x3C)[0]
assert exe[pe:pe + 4] == b"PE\0\0", "not a PE file"
machine, _, stamp = struct.unpack_from("<HHI", exe, pe + 4)
assert machine == 0x14C, f"machine {machine:#x}, not i386"
assert stamp == 0, f"link time {stamp} in the PE header"
fixed = exe.find(struct.pack("<I", 0xFEEF04BD))  # VS_FIXEDFILEINFO
assert fixed > 0, "no version resource"
file_ms, file_ls = struct.unpack_from("<II", exe, fixed + 8)
found = f"{file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}.{file_ls & 0xFFFF}"
assert found == version + ".0", f"version resource {found}"
print("zip entries", names, "exe version", found)
EOF
}
check "the zip holds kestrova.exe (32-bit, version $version.0), README.txt, LICENSE.txt" zip_contents

# The zip's kestrova.exe under the 32-bit Wine (scripts/setup-wine32.sh) with LANG=pt_BR.UTF-8,
# in a throwaway prefix with no display: the end-to-end driver, built from this tree, finds its
# window's texts, the link's tooltip and its confirmation in the words of po/pt_BR.po.
windows_in_portuguese() {
  local exe="$work/zip-exe" wine32="$repo/build/wine32" status=0
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extract("kestrova.exe", sys.argv[2])' \
    "$first/dist/$zip" "$exe" &&
    cmake --preset windows-x64 >/dev/null && cmake --build --preset windows-x64 &&
    scripts/setup-wine32.sh "$wine32" &&
    tests/wine/make-locales.sh pt_BR.UTF-8 || return 1
  [ -f build/win64/window/win/catalogues/pt_BR.mo ] || { echo "no po/pt_BR.po"; return 1; }
  (
    export WINE="$wine32/lib/wine/wine64" WINEDEBUG=-all WINEPREFIX="$work/wine-prefix"
    unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES
    trap '/usr/lib/wine/wineserver -k 2>/dev/null' EXIT
    WINEDLLPATH="$wine32/lib/i386-linux-gnu/wine" "$WINE" wineboot -i >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    LANG=pt_BR.UTF-8 PATH="$PATH:/usr/lib/wine" tests/wine/run-e2e.sh build/win64 \
      --program "$exe/kestrova.exe" --gtest_filter='InTheUsersLanguage.*' | tee "$work/e2e.log"
  ) || status=1
  grep -q "^pt_BR.UTF-8: .*, the catalogue pt_BR$" "$work/e2e.log" &&
    grep -qx "e2e: 3 passed, 0 failed" "$work/e2e.log" && [ "$status" = 0 ]
}
check "the zip's kestrova.exe shows Portuguese under Wine with LANG=pt_BR.UTF-8" \
  windows_in_portuguese

lintian_clean() {
  lintian --info --fail-on error,warning "$first/dist/$deb"
}
check "lintian: no error or warning on the package" lintian_clean

package_contents() {
  local files="$work/deb-files"
  dpkg-deb -x "$first/dist/$deb" "$files" || return 1
  [ "$(dpkg-deb -f "$first/dist/$deb" Version)" = "$version-1" ] || { echo "package version"; return 1; }
  local path
  for path in usr/bin/kestrova usr/share/applications/kestrova.desktop \
      usr/share/icons/hicolor/{16x16,32x32,48x48}/apps/kestrova.png \
      usr/share/icons/hicolor/scalable/apps/kestrova.svg usr/share/doc/kestrova/copyright \
      usr/share/metainfo/example.kestrova.kestrova.metainfo.xml; do
    [ -f "$files/$path" ] || { echo "missing: /$path"; return 1; }
  done
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$files"/usr/share/metainfo/*.xml &&
    appstreamcli validate --no-net "$files"/usr/share/metainfo/*.xml &&
    desktop-file-validate "$files"/usr/share/applications/kestrova.desktop
}
check "the package's files, version, AppStream metainfo and desktop file" package_contents

# -- The package on this machine.

install_package() {
  installed_by_us=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 \
    "$first/dist/$deb" && dpkg-query -L kestrova >"$work/package-files"
}
check "apt-get install ./$deb" install_package

# What dpkg knows the package to ship: a catalogue for each language of the release's LINGUAS.
catalogues_listed() {
  local language missing=0
  for language in $(sed 's/#.*//' "$first/po/LINGUAS"); do
    local catalogue=/usr/share/locale/$language/LC_MESSAGES/kestrova.mo
    grep -qxF "$catalogue" "$work/package-files" || { echo "not listed: $catalogue"; missing=1; }
  done
  grep -c '/LC_MESSAGES/kestrova\.mo$' "$work/package-files"
  return $missing
}
check "dpkg -L kestrova lists the catalogue of each language of po/LINGUAS" catalogues_listed

installed_version() {
  local output
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/kestrova --version) || return 1
  echo "$output"
  [ "$output" = "kestrova $version" ]
}
check "/usr/bin/kestrova --version prints 'kestrova $version'" installed_version

installed_e2e() {
  cmake --preset linux >/dev/null && cmake --build --preset linux || return 1
  KESTROVA_BUILD_DIR="$repo/build/linux" KESTROVA_PROGRAM=/usr/bin/kestrova \
    dbus-run-session -- /usr/bin/python3 tests/e2e/run_e2e.py
}
check "the GTK end-to-end tests, driving the installed /usr/bin/kestrova" installed_e2e
grep '^e2e:' "$work/check.log" | sed 's/^/     /'

# Every file of the package is gone; a folder may stay only while another package owns it.
purge_leaves_nothing() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=600 kestrova ||
    return 1
  installed_by_us=0
  if dpkg-query -W -f '${Status}\n' kestrova 2>/dev/null | grep -q installed; then
    echo "dpkg still knows kestrova"; return 1
  fi
  local path left=0
  while IFS= read -r path; do
    [ "$path" = "/." ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
      dpkg-query -S "$path" >/dev/null 2>&1 || { echo "left behind: $path/"; left=1; }
    elif [ -e "$path" ] || [ -L "$path" ]; then
      echo "left behind: $path"; left=1
    fi
  done <"$work/package-files"
  echo "$(wc -l <"$work/package-files") paths checked"
  return $left
}
if [ -s "$work/package-files" ]; then
  check "apt-get purge kestrova leaves none of its files" purge_leaves_nothing
else
  echo "FAIL apt-get purge kestrova leaves none of its files: the package was not installed"
  failed=$((failed + 1))
fi

echo "release: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
