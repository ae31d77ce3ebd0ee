#!/bin/sh
# Installs, from Debian's archive, the packages that the named parts of the project need:
#   scripts/install-deps.sh build [test windows fuzz ...]
# Each part lists its packages in scripts/packages/<part>.txt. Fast when all are installed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
packages=""
for part in "$@"; do
  list="$here/packages/$part.txt"
  [ -f "$list" ] || { echo "install-deps: no package list for '$part'" >&2; exit 2; }
  packages="$packages $(grep -v '^#' "$list" | tr '\n' ' ')"
done
missing=""
for package in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
echo "install-deps: installing$missing"
$sudo apt-get update -q -o DPkg::Lock::Timeout=600
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q -o DPkg::Lock::Timeout=600 \
  --no-install-recommends $missing
