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
wait_seconds=600

# apt-get update takes the package lists' lock without waiting: DPkg::Lock::Timeout covers
# dpkg's locks alone. While another apt holds the lists (a desktop's automatic updates at
# first boot), the update is tried again, for as long as an install waits for dpkg. The lock
# is apt's own (fcntl), which flock(1) cannot see, so apt's refusal naming it is the sign.
update_lists() {
  eval "$(apt-config shell lists Dir::State::Lists/d)"
  errors=$(mktemp)
  waited=0
  until $sudo apt-get update -q -o DPkg::Lock::Timeout=$wait_seconds 2>"$errors"; do
    if ! grep -qF "${lists}lock" "$errors" || [ "$waited" -ge "$wait_seconds" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "install-deps: another apt holds ${lists}lock; waiting for it" >&2
    fi
    sleep 5
    waited=$((waited + 5))
  done
  cat "$errors" >&2
  rm -f "$errors"
}

echo "install-deps: installing$missing"
update_lists
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q -o DPkg::Lock::Timeout=$wait_seconds \
  --no-install-recommends $missing
