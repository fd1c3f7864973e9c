#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (any error fails), installs
# it apart from the source tree, and starts what it installed: the program
# offscreen beside its installed panel file, the program again through its
# desktop entry, kesto-export and kesto-archive on a log file, and the
# simulated analyser.
#
#   scripts/package-test.sh            unpack the package into a fresh folder (dpkg -x)
#   scripts/package-test.sh --system   as root: apt-get install it and run it from /usr
#                                      (it stays installed: apt-get remove kesto)
#
# The package is built in $BUILD_DIR (default build-package), a release build
# without tests or benchmarks. Arguments of the form -D... go to CMake's
# configure step (CI adds -DKESTO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

system=no
configure=()
for arg in "$@"; do
  case "$arg" in
    --system) system=yes ;;
    -D*) configure+=("$arg") ;;
    -h | --help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "usage: $0 [--system] [-DVAR=VALUE...]" >&2; exit 2 ;;
  esac
done
build=${BUILD_DIR:-build-package}
bash scripts/install-deps.sh

failures=0
pass() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
skip() { echo "skip  $*"; }
# check WHAT COMMAND...: passes WHAT when the command succeeds.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kesto-package-XXXXXX")
running="" # the process this script started and has not yet seen end
cleanup() {
  [ -z "$running" ] || kill -TERM "$running" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- Build ---------------------------------------------------------------
# Quiet when it works; the whole output when it does not (a compiler error
# would otherwise vanish with the rest).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTO_BUILD_TESTS=OFF -DKESTO_BUILD_BENCH=OFF "${configure[@]}" >"$work/build.log" 2>&1 &&
  cmake --build "$build" --parallel "$(nproc)" >>"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; exit 1; }
rm -f "$build"/kesto_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(realpath "$build"/kesto_*.deb)
echo "package: $deb"
echo "depends: $(dpkg-deb -f "$deb" Depends)"

# --- Debian's checks --------------------------------------------------------
# lintian's whole output is shown; an error (E:) fails the package, warnings
# are for the reader.
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --info --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
  echo "lintian says:"
  sed 's/^/  /' "$work/lintian.log"
  if grep -q '^E: ' "$work/lintian.log"; then
    fail "lintian reports errors"
  elif [ "$lintian_status" -ne 0 ]; then
    fail "lintian ended with status $lintian_status"
  else
    pass "lintian reports no error"
  fi
else
  skip "lintian is not installed (package lintian)"
fi

# --- Install ---------------------------------------------------------------
if [ "$system" = yes ]; then
  [ "$(id -u)" -eq 0 ] || { echo "--system installs into /usr: run it as root" >&2; exit 2; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  root=""
else
  dpkg-deb -x "$deb" "$work/root"
  root="$work/root"
fi
bin="$root/usr/bin"
panel="$root/usr/share/kesto/Kesto_APP.uir"
desktop="$root/usr/share/applications/kesto.desktop"

for file in "$bin/kesto" "$bin/kesto-export" "$bin/kesto-archive" "$bin/kesto-analyser-sim"; do
  check "installed $file" test -x "$file"
done
for file in "$panel" "$desktop" "$root/usr/share/icons/hicolor/scalable/apps/kesto.svg" \
            "$root/usr/share/kesto/translations/kesto_es.qm"; do
  check "installed $file" test -f "$file"
done
doc="$root/usr/share/doc/kesto"
for file in "$doc/copyright" "$doc/changelog.Debian.gz" \
  "$root/usr/share/man/man1/kesto.1.gz" "$root/usr/share/man/man1/kesto-export.1.gz" \
  "$root/usr/share/man/man1/kesto-archive.1.gz" \
  "$root/usr/share/man/man1/kesto-analyser-sim.1.gz"; do
  check "installed $file" test -f "$file"
done
for size in 48 256; do
  check "installed a ${size}x$size icon" \
    test -f "$root/usr/share/icons/hicolor/${size}x$size/apps/kesto.png"
done
# Hardening as Debian builds packages: PIE, stack protector, fortified
# functions, read-only relocations bound at start. Control-flow protection
# is left out: Debian 12's C start-up files carry no mark of it, so no
# program linked with them can show it, whatever it is compiled with.
if command -v hardening-check >/dev/null; then
  for file in "$bin/kesto" "$bin/kesto-export" "$bin/kesto-archive" "$bin/kesto-analyser-sim"; do
    check "hardening-check accepts $file" hardening-check --quiet --nocfprotection "$file"
  done
else
  skip "hardening-check is not installed (package devscripts)"
fi

# The version the programs tell is the package's, and they tell it without
# a display.
version=$(dpkg-deb -f "$deb" Version)
for program in kesto kesto-export kesto-archive kesto-analyser-sim; do
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --version 2>&1) || true
  check "$program --version says \"$said\" of package version $version" \
    test "$said" = "$program ${version%-*}"
done

# The panel must come from share/kesto/, not from beside the program.
[ ! -e "$bin/Kesto_APP.uir" ] || fail "a panel file lies beside the program"
if ldd "$bin/kesto" "$bin/kesto-export" "$bin/kesto-archive" | grep -q 'not found'; then
  fail "libraries not found: $(ldd "$bin/kesto" "$bin/kesto-export" "$bin/kesto-archive" |
    grep 'not found' | sort -u)"
else
  pass "every library of kesto, kesto-export and kesto-archive is found"
fi

if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
else
  skip "desktop-file-validate is not installed (package desktop-file-utils)"
fi

# Every run gets a home of its own, so nothing touches the real user's folders.
export HOME="$work/home" XDG_DATA_HOME="$work/home/share" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"

# --- The program, started from its installed place ---------------------------
# Without its panel file the program exits at once with status 255; running
# two seconds later means the loader found the installed one.
still_running_after_2s() {
  local pid=$1
  sleep 2
  kill -0 "$pid" 2>/dev/null
}

# Ends the process started last; a process started through gio is not this
# shell's child, so its end is awaited by polling.
stop() {
  kill -TERM "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
  running=""
}

mkdir -p "$work/run"
(cd "$work/run" && exec "$bin/kesto") >"$work/kesto.log" 2>&1 &
pid=$!
running=$pid
if still_running_after_2s "$pid"; then
  pass "$bin/kesto runs offscreen with its installed panel file"
else
  wait "$pid" && status=0 || status=$?
  running=""
  fail "$bin/kesto ended with status $status: $(cat "$work/kesto.log")"
fi
stop

# The same check fails without the panel file, so it is a real check. Only in
# the unpacked copy: the system's installed files are not ours to move.
if [ "$system" = no ]; then
  mv "$panel" "$panel.away"
  (cd "$work/run" && exec "$bin/kesto") >/dev/null 2>&1 &
  pid=$!
  running=$pid
  if still_running_after_2s "$pid"; then
    fail "$bin/kesto runs even without a panel file"
    stop
  else
    wait "$pid" && status=0 || status=$?
    running=""
    check "without its panel file it exits with 255 (got $status)" test "$status" -eq 255
  fi
  mv "$panel.away" "$panel"
fi

# --- The program, started from its desktop entry --------------------------------
# gio launches the entry as a desktop does; the program is found on PATH.
# Its process is told apart from any other by its binary and its folder.
launched_pid() {
  local proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = "$(realpath "$bin/kesto")" ] &&
      [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$HOME/kesto-data" ] &&
      echo "${proc#/proc/}" && return 0
  done
  return 1
}

if command -v gio >/dev/null; then
  PATH="$bin:$PATH" gio launch "$desktop" >"$work/launch.log" 2>&1 ||
    fail "gio launch failed: $(cat "$work/launch.log")"
  pid=""
  for _ in $(seq 50); do pid=$(launched_pid) && break; sleep 0.1; done
  if [ -z "$pid" ]; then
    fail "the desktop entry started no kesto in $HOME/kesto-data: $(cat "$work/launch.log")"
  else
    running=$pid
    check "the desktop entry starts kesto in ~/kesto-data, still running after 2 s" \
      still_running_after_2s "$pid"
    stop
  fi
else
  skip "gio is not installed (package libglib2.0-bin): the desktop entry was not launched"
fi

# --- kesto-export on a log file ------------------------------------------------
mkdir -p "$work/logs"
{
  printf 'Data:002\r\n'
  printf '%-62s\r\n' "NO001 Date:2021/05/13 Time:07:05:59 Colour on:65.3 Whole Bean"
  printf '%-62s\r\n' "NO002 Date:2021/05/13 Time:07:06:41 Colour on:71.0 Ground"
} >"$work/logs/05-13-2021.txt"
output=$(cd "$work/logs" && "$bin/kesto-export" 05-13-2021.txt 2>&1) || true
if [ "$output" = "05-13-2021.txt: 2 records -> 05-13-2021.xls" ] &&
  [ -s "$work/logs/05-13-2021.xls" ]; then
  pass "kesto-export writes 05-13-2021.xls"
else
  fail "kesto-export said: $output"
fi

# --- kesto-archive on the same log file ----------------------------------------
# Twice: the second time every reading is one the archive holds.
for expected in "2 new, 0 already held" "0 new, 2 already held"; do
  output=$(cd "$work/logs" && "$bin/kesto-archive" 05-13-2021.txt 2>&1) || true
  if [ "$output" = "Archive: $work/logs/kesto-archive.sqlite
05-13-2021.txt: $expected" ]; then
    pass "kesto-archive says 05-13-2021.txt: $expected"
  else
    fail "kesto-archive said: $output"
  fi
done

# --- The simulated analyser ------------------------------------------------------
"$bin/kesto-analyser-sim" --port 7 >"$work/sim.out" 2>&1 &
pid=$!
running=$pid
for _ in $(seq 50); do grep -q '^ready COM7' "$work/sim.out" && break; sleep 0.1; done
check "kesto-analyser-sim links COM7" grep -q '^ready COM7' "$work/sim.out"
stop

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
[ "$system" = no ] || echo "kesto stays installed; remove it with: apt-get remove kesto"
