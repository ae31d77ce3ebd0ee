#!/bin/sh
# scripts/install-deps.sh against a stand-in apt: apt-get, apt-config, dpkg-query and sudo of
# this test's own come first on PATH, so the machine's apt is never called nor its locks taken.
# An update refused for the package lists' lock is tried again and the install follows; an
# update that fails for another reason ends the set-up at once, with apt's words.
#   install_deps_waits.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/scripts/packages"
cp "$source/scripts/install-deps.sh" "$work/scripts/"
echo "kestrova-missing-package" >"$work/scripts/packages/probe.txt"

# The stand-ins: nothing is installed; apt-get logs each call, refuses as many updates as
# $work/refusals says for the lists' lock, and fails every update once $work/unsigned exists.
cat >"$work/bin/dpkg-query" <<END
#!/bin/sh
exit 1
END
cat >"$work/bin/apt-config" <<END
#!/bin/sh
echo "lists='$work/lists/'"
END
cat >"$work/bin/sudo" <<'END'
#!/bin/sh
exec "$@"
END
cat >"$work/bin/apt-get" <<END
#!/bin/sh
for word in "\$@"; do
  case \$word in update|install) echo "\$word" >>"$work/calls" ;; esac
done
case " \$* " in *" update "*) ;; *) exit 0 ;; esac
if [ -e "$work/unsigned" ]; then
  echo "E: The repository 'http://deb.debian.org/debian bookworm Release' is not signed." >&2
  exit 100
fi
refusals=\$(cat "$work/refusals")
if [ "\$refusals" -gt 0 ]; then
  echo \$((refusals - 1)) >"$work/refusals"
  echo "E: Could not get lock $work/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
END
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

failed=0
expect() {
  if [ "$1" = "$2" ]; then
    echo "ok: $3"
  else
    echo "FAILED: $3: got '$1', expected '$2'"
    failed=1
  fi
}
# How the set-up ended, and apt-get's calls in order.
outcome() {
  if [ "$1" -eq 0 ]; then printf 'done: '; else printf 'failed: '; fi
  tr '\n' ' ' <"$work/calls"
}

# Runs the set-up afresh: its status in $status, what it printed in $work/out.
run_setup() {
  : >"$work/calls"
  status=0
  sh "$work/scripts/install-deps.sh" probe >"$work/out" 2>&1 || status=$?
  cat "$work/out"
}

echo 1 >"$work/refusals"
run_setup
expect "$(outcome $status)" "done: update update install " \
  "an update refused for the lists' lock is tried again, then the install runs"
expect "$(grep -c 'waiting for it' "$work/out")" 1 "the wait is announced once"

touch "$work/unsigned"
run_setup
expect "$(outcome $status)" "failed: update " \
  "an update that fails otherwise ends the set-up at once"
expect "$(grep -c 'is not signed' "$work/out")" 1 "apt's reason is shown"
exit $failed
