#!/bin/bash
# Makes a release from the commit checked out: dist/ with the Debian package, the Windows zip
# and their SHA256SUMS. Everything is built from a clean copy of the commit in a temporary
# folder; dist/ is replaced only when every step has passed. The same commit gives the same
# bytes wherever it is built: every date is the commit's, no path of the build is kept.
#   scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

step_name=""
step_log=""
work=""

# The failure report goes to the script's own standard error (kept as descriptor 3): a step
# that fails ends the script inside its redirection to the step's log.
exec 3>&2
finish() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -n "$step_name" ]; then
    if [ -n "$step_log" ] && [ -s "$step_log" ]; then
      echo "--- last lines of the log of '$step_name':" >&3
      tail -n 40 "$step_log" >&3
    fi
    echo "release: FAILED at step '$step_name'; dist/ is unchanged" >&3
  fi
  [ -z "$work" ] || rm -rf "$work"
  rm -rf "$repo/.dist-new" "$repo/.dist-old"
  exit "$status"
}
trap finish EXIT

# step NAME COMMAND...: runs one step with its output in a log, shown only when it fails.
step() {
  step_name=$1
  shift
  echo "release: $step_name"
  step_log="$work/logs/$(echo "$step_name" | tr -c 'a-zA-Z0-9\n' '-').log"
  "$@" >"$step_log" 2>&1
  step_log=""
}

# The upstream part of the newest debian/changelog version, and the project's version.
changelog_version() { sed -n '1s/^[^(]*(\([^)-]*\)-[^)]*).*/\1/p' debian/changelog; }
project_version() {
  sed -n 's/^project(Kestrova VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt
}

step_name="clean tree"
changed=$(git status --porcelain --untracked-files=all)
if [ -n "$changed" ]; then
  echo "release: the working tree has changes; a release is made from a commit." >&2
  echo "Commit or remove these first:" >&2
  echo "$changed" >&2
  exit 1
fi

step_name="versions agree"
version=$(project_version)
if [ -z "$version" ] || [ "$(changelog_version)" != "$version" ]; then
  echo "release: CMakeLists.txt has version '$version' but debian/changelog" \
       "'$(changelog_version)'; add a debian/changelog entry for $version." >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-release.XXXXXX")
mkdir "$work/logs" "$work/dist" "$work/src"
source="$work/src/kestrova-$version"

export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export TZ=UTC LC_ALL=C.UTF-8
umask 022

step "build tools" scripts/install-deps.sh build release
step "clean copy of the commit" \
  bash -c 'mkdir "$1" && git archive --format=tar HEAD | tar -x -C "$1"' _ "$source"

build_deb() (
  cd "$source"
  DEB_BUILD_OPTIONS="parallel=2" dpkg-buildpackage -us -uc -b
  cp "../kestrova_${version}-1_amd64.deb" "$work/dist/"
)
step "Debian package" build_deb

check_deb() (
  # Errors and warnings fail the release; the informational tags are listed.
  lintian --info --fail-on error,warning "$work/src/kestrova_${version}-1_amd64.changes"
  local files="$work/deb-files"
  dpkg-deb -x "$work/dist/kestrova_${version}-1_amd64.deb" "$files"
  appstreamcli validate --no-net "$files"/usr/share/metainfo/*.metainfo.xml
  desktop-file-validate "$files"/usr/share/applications/*.desktop
)
step "package checks (lintian, AppStream, desktop file)" check_deb

build_exe() (
  cd "$source"
  cmake --preset windows-release
  cmake --build --preset windows-release -j 2
)
step "Windows program" build_exe

make_zip() (
  local folder="$work/zip"
  mkdir "$folder"
  cp "$source/build/win32/window/win/kestrova.exe" "$folder/"
  sed "s/@VERSION@/$version/; s/\$/\r/" "$source/packaging/README-windows.txt" >"$folder/README.txt"
  sed 's/$/\r/' "$source/LICENSE" >"$folder/LICENSE.txt"
  # Sorted names, the commit's time on every entry, fixed modes: the same bytes every time.
  python3 - "$folder" "$work/dist/kestrova-$version-win32.zip" <<'EOF'
import os, sys, time, zipfile
folder, target = sys.argv[1], sys.argv[2]
stamp = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]
with zipfile.ZipFile(target, "w") as archive:
    for name in sorted(os.listdir(folder)):
        entry = zipfile.ZipInfo(name, date_time=stamp)
        entry.create_system = 3  # Unix, so that the mode below is kept
        entry.external_attr = 0o100644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(folder, name), "rb") as data:
            archive.writestr(entry, data.read(), compresslevel=9)
EOF
)
step "Windows zip" make_zip

step "checksums" bash -c 'cd "$1" && sha256sum -- *.deb *.zip >SHA256SUMS' _ "$work/dist"

# Swap the finished folder in: there is never a half-filled dist/.
step_name="dist/"
cp -r "$work/dist" "$repo/.dist-new"
[ ! -e "$repo/dist" ] || mv "$repo/dist" "$repo/.dist-old"
mv "$repo/.dist-new" "$repo/dist"
rm -rf "$repo/.dist-old"
step_name=""
echo "release: kestrova $version in dist/:"
(cd "$repo/dist" && ls -l)
