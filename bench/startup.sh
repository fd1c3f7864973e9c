#!/usr/bin/env bash
# Start-up time to a shown main window, and peak memory, of the real program:
#
#   bench/startup.sh [program] [runs]     (default build-bench/app/kesto, 10 runs)
#
# Each run starts the program (beside its panel file, as built) under Xvfb,
# a real X server, so "shown" means the window is really mapped; the program
# runs inside /usr/bin/time -v. A loop polls `xdotool search --onlyvisible`
# for the window title every 5 ms and takes the time from launch to the
# first hit; each poll costs a few ms itself, so times are good to about
# 10 ms. The program is then ended by its process id (SIGTERM) and
# /usr/bin/time reports its peak resident set size, which is the start-up's
# peak: nothing else happens in between.
set -euo pipefail
program=$(realpath "${1:-$(dirname "$0")/../build-bench/app/kesto}")
runs=${2:-10}
title="Kesto Roast-Colour Analyser"

source "$(dirname "$0")/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb startup.sh
export HOME="$work" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM # the real xcb platform, as on a desktop

now_ms() { echo $(($(date +%s%N) / 1000000)); }
times=()
peaks=()
for run in $(seq "$runs"); do
  start=$(now_ms)
  (cd "$work" && exec /usr/bin/time -v -o "$work/time.txt" "$program" 2>>"$work/program.log") &
  time_pid=$!
  shown=""
  for _ in $(seq 2000); do
    if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
      shown=$(now_ms)
      break
    fi
    sleep 0.005
  done
  program_pid=$(pgrep -P "$time_pid" || true)
  [ -n "$program_pid" ] && kill "$program_pid"
  wait "$time_pid" || true
  if [ -z "$shown" ]; then
    echo "startup.sh: run $run: no window within 10 s"
    kill -0 "$xvfb_pid" 2>/dev/null || echo "startup.sh: the X server on $DISPLAY has ended"
    cat "$work/program.log"
    exit 1
  fi
  times+=($((shown - start)))
  peaks+=("$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")")
done

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
minmax() { printf '%s\n' "$@" | sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo " to " hi}'; }
echo "start-up to a shown window ($runs runs): median $(median "${times[@]}") ms ($(minmax "${times[@]}") ms)"
echo "peak resident memory: median $(($(median "${peaks[@]}") / 1024)) MB ($(minmax "${peaks[@]}") kB)"
