#!/usr/bin/env bash
# Runs a command in a virtual X display of its own (Xvfb), which ends with it,
# so that a benchmark can paint a real window through Qt's xcb platform:
#
#   bench/on_xvfb.sh build-bench/bench/bench_paintedtick [arguments...]
set -euo pipefail

source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb on_xvfb.sh
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM # the real xcb platform, as on a desktop
"$@"
