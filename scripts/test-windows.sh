#!/bin/bash
# The Windows program: builds the x86_64 preset (with its tests) and the 32-bit release, then
# runs the unit and platform tests under Wine through CTest and the end-to-end driver against
# both builds, all in one throwaway Wine prefix whose X11 driver draws on a virtual X screen
# (Xvfb), where the end-to-end tests read the window's pixels. The release runs in i386 Wine
# under qemu-i386 (scripts/setup-wine32.sh, kept in <build root>/wine32 between runs). Everything
# runs in English (LANG=C.UTF-8), whatever the caller's locale; then the driver's tests of the
# window's texts and their fit run again in each language that the program carries, and in a
# few locales that must fall back to a language's catalogue or to English, and in a
# pseudo-language 40 % longer than English, which no text may be cut off in. Ends with
#   windows: N passed, N failed
# KESTROVA_BUILD_ROOT moves the build folders (default: build/).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows || exit 1
# Wine takes the user's language from the locale: English unless a test asks for another.
unset LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_PAPER \
  LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION KESTROVA_CATALOGUES
export LANG=C.UTF-8

root=${KESTROVA_BUILD_ROOT:-build}
win64=$root/win64
win32=$root/win32
passed=0
failed=0
count() {  # count <passed> <failed> <what>
  passed=$((passed + $1))
  failed=$((failed + $2))
  echo "-- $3: $1 ok, $2 failing"
}

echo "== building x86_64 (tests) and i686 (release)"
cmake --preset windows-x64 -B "$win64" >/dev/null &&
  cmake --build "$win64" -j 2 &&
  cmake --preset windows-release -B "$win32" >/dev/null &&
  cmake --build "$win32" -j 2
if [ $? -ne 0 ]; then
  echo "windows: 0 passed, 1 failed"
  exit 1
fi

# The release: a 32-bit GUI program that imports from Windows' own DLLs only the functions
# listed in window/win/allowed_imports.txt ("dll function" a line), nothing a test alone needs.
release=$win32/window/win/kestrova.exe
allowed=window/win/allowed_imports.txt
imports=$(i686-w64-mingw32-objdump -p "$release" |
  awk '/DLL Name:/ {dll = tolower($3); next}
       /^$/ {dll = ""}
       dll && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ {print dll, $3}' | sort -u)
unlisted=$(comm -23 <(echo "$imports") <(grep -v '^#' "$allowed" | sort -u))
echo "release: $release, $(stat -c %s "$release") bytes, $(wc -l <<<"$imports") imported functions"
if i686-w64-mingw32-objdump -f "$release" | grep -q 'file format pei-i386' &&
   [ -n "$imports" ] && [ -z "$unlisted" ]; then
  count 1 0 "release is a 32-bit program importing only the allowed functions"
else
  echo "release: imports not in $allowed:" $unlisted
  count 0 1 "release is a 32-bit program importing only the allowed functions"
fi

# The locales of the languages: each catalogue that the build made in a locale of its own (a
# catalogue of a language alone, such as "de", in the country of the same name where the C
# library has that locale, else its first), then locales without a catalogue of their own that
# fall back to their language's (Mexico's Spanish, Austria's German) or to English.
catalogues=$win64/window/win/catalogues
locale_of() {  # locale_of <catalogue name>: pt_BR -> pt_BR.UTF-8, de -> de_DE.UTF-8
  if [[ $1 == *_* ]]; then
    echo "$1.UTF-8"
  elif grep -qx "$1_${1^^}.UTF-8 UTF-8" /usr/share/i18n/SUPPORTED; then
    echo "$1_${1^^}.UTF-8"
  else
    grep -m1 -o "^$1_[A-Z]*\.UTF-8" /usr/share/i18n/SUPPORTED
  fi
}
languages=()
for language in $(grep -v '^#' po/LINGUAS); do
  if [ -f "$catalogues/$language.mo" ]; then
    languages+=("$(locale_of "$language")")
  else
    echo "-- $language: no catalogue built (no po/$language.po), not tested"
  fi
done
fallbacks=(es_MX.UTF-8 de_AT.UTF-8 en_US.UTF-8)
if ! tests/wine/make-locales.sh "${languages[@]}" "${fallbacks[@]}"; then
  echo "windows: 0 passed, 1 failed (the host locales could not be made)"
  exit 1
fi

echo "== 32-bit Wine under qemu-i386"
export WINE=wine
wine32=$root/wine32
if scripts/setup-wine32.sh "$wine32"; then
  # This wine64 also starts 32-bit programs (cmake/wine-run.sh and the driver use $WINE).
  wine32=$(cd "$wine32" && pwd)
  WINE=$wine32/lib/wine/wine64
else
  wine32=
fi

export WINEDEBUG=-all
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-wine.XXXXXX")
unset DISPLAY WAYLAND_DISPLAY
PATH=$PATH:/usr/lib/wine
xvfb_pid=
pseudo=
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$WINEPREFIX" ${pseudo:+"$pseudo"}
}
trap cleanup EXIT
echo "== making the Wine prefix $WINEPREFIX"
# Without a display: the prefix's 32-bit programs crash under qemu when they meet the X11
# driver while wineboot sets the prefix up (the release itself runs on it fine).
# With the i386 DLLs on its path, wineboot fills syswow64 as well.
WINEDLLPATH=${wine32:+$wine32/lib/i386-linux-gnu/wine} "$WINE" wineboot -i >/dev/null 2>&1
wineserver -w
# No window manager: Wine places, frames and activates its windows itself.
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w
# The screen that Wine draws on, where the end-to-end tests read the window's pixels. The
# graphics driver is fixed when a wineserver starts, so the display comes first.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
if ! read -r -t 10 number <&"$display_fd"; then
  echo "windows: 0 passed, 1 failed (no virtual X screen)"
  exit 1
fi
export DISPLAY=":$number"
# One server for the whole run: each test program then starts in a fraction of a second, and
# none can meet a server on its way out. CTest's fixture (cmake/wine-server.sh) uses this one.
wineserver -p </dev/null >/dev/null 2>&1
export KESTROVA_PERSISTENT_WINESERVER=1
# Wine's services start with the session's first program; let that be this one. (Not
# `wineboot -u`: setting the prefix up again starts 32-bit programs that crash on the display.)
"$WINE" wineboot </dev/null >/dev/null 2>&1
# A program that crashes ends at once, failing its test, instead of waiting in Wine's debugger.
"$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger \
  /d '' /f >/dev/null 2>&1

echo "== unit and platform tests under Wine"
# CTest's own record of the run: one <testsuite> element whose attributes (one a line) hold
# the counts. A test that skipped itself is counted as not run, not as passed.
junit=$(mktemp)
ctest --test-dir "$win64" --output-on-failure --no-tests=error --output-junit "$junit" 2>&1
suite=$(tr '\n\t' '  ' <"$junit" | grep -m1 -o '<testsuite [^>]*>')
attribute() { sed -n "s/.* $1=\"\([0-9]*\)\".*/\1/p" <<<"$suite"; }
total=$(attribute tests)
if [ -n "$total" ]; then
  failures=$(attribute failures)
  not_run=$(($(attribute disabled) + $(attribute skipped)))
  count $((total - failures - not_run)) "$failures" "CTest ($not_run not run)"
else
  count 0 1 "CTest (no record of the run)"
fi
rm -f "$junit"

# The driver ends with its own plain count: "e2e: N passed, N failed".
log=$(mktemp)
end_to_end() {  # end_to_end <what> [run-e2e.sh options...]
  local what=$1
  shift
  tests/wine/run-e2e.sh "$win64" "$@" 2>&1 | tee "$log"
  local closing
  closing=$(grep -E '^e2e: [0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
  if [[ $closing =~ ^e2e:\ ([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    count "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$what"
  else
    count 0 1 "$what (the driver did not finish)"
  fi
}

# The tests of the texts and their fit in each language; in the fallback locales, of the texts.
in_language='InTheUsersLanguage.*:AtEveryScaling.*:*EveryText.*'
in_every_language() {  # in_every_language <what> [run-e2e.sh options...]
  local what=$1 locale
  shift
  for locale in "${languages[@]}"; do
    LANG=$locale end_to_end "$what in $locale" "$@" --gtest_filter="$in_language"
  done
  for locale in "${fallbacks[@]}"; do
    LANG=$locale end_to_end "$what in $locale" "$@" --gtest_filter='InTheUsersLanguage.*'
  done
}

# The same tests in a pseudo-language made from the template (tests/e2e/pseudo_language.py:
# every text accented and 40 % longer), which a copy of the program carries as the catalogue of
# en_US, a locale that po/ has none for; the driver reads it from the same folder.
pseudo=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-pseudo.XXXXXX")
python3 tests/e2e/pseudo_language.py "$pseudo/en_US.mo" >/dev/null
in_pseudo_language() {  # in_pseudo_language <what> <program> <name of its copy>
  local copy=$pseudo/$3.exe
  cp "$2" "$copy"
  if [ -f "$pseudo/en_US.mo" ] &&
     cmake/wine-run.sh "$win64/tests/wine/add_catalogue.exe" "$(winepath -w "$copy")" en_US \
       "$(winepath -w "$pseudo/en_US.mo")"; then
    LANG=en_US.UTF-8 KESTROVA_CATALOGUES=$pseudo end_to_end "$1 in a pseudo-language" \
      --program "$copy" --gtest_filter="$in_language"
  else
    count 0 1 "$1 in a pseudo-language (no copy of the program with its catalogue)"
  fi
}

echo "== end-to-end tests under Wine"
end_to_end "end-to-end"
in_every_language "end-to-end"
in_pseudo_language "end-to-end" "$win64/window/win/kestrova.exe" kestrova-x86_64
echo "== end-to-end tests of the 32-bit release, under i386 Wine in qemu-i386"
if [ -n "$wine32" ]; then
  # A screen reader's questions cross into the program through COM, whose threads meet a
  # fault of qemu-i386 itself (one GDT for all of the guest's threads: a fault caught beside
  # another thread goes unhandled; tests/wine/qemu_shared_gdt.c, docs/windows.md), so they are
  # asked of the x86_64 build alone.
  end_to_end "end-to-end (32-bit release)" --program "$release" --gtest_filter='-ScreenReader.*'
  in_every_language "end-to-end (32-bit release)" --program "$release"
  in_pseudo_language "end-to-end (32-bit release)" "$release" kestrova-release
else
  count 0 1 "end-to-end (32-bit release): no 32-bit Wine"
fi
rm -f "$log"

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
