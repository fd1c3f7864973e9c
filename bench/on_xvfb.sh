#!/usr/bin/env bash
# Runs a command in a virtual X display of its own (Xvfb), which ends with it,
# so that a benchmark can paint a real window through Qt's xcb platform:
#
#   bench/on_xvfb.sh build-bench/bench/bench_paintedtick [arguments...]
set -euo pipefail

xvfb_pid=""
work=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number well above the ones other tools take by default (:0, :99),
# so that another X server started meanwhile on this machine cannot meet ours.
display=""
for n in $(shuf -i 300-899 -n 20); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -S "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$display" ] || { echo "on_xvfb.sh: Xvfb did not start"; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM # the real xcb platform, as on a desktop
"$@"
