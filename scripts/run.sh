#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program with the simulated
# analyser on a pseudo-terminal linked as COM7, so the whole cycle can be
# walked without an instrument: Connect automatically, Send, Export.
#
#   scripts/run.sh                 program + simulated analyser
#   scripts/run.sh --no-simulator  program alone, for a real analyser
#
# Only the program and the simulated analyser are built (into build/), not
# the tests. The program starts in $KESTO_DATA_DIR (default ~/kesto-data).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() { echo "usage: scripts/run.sh [--no-simulator]"; }
simulator=yes
case $# in
  0) ;;
  1)
    case "$1" in
      --no-simulator) simulator=no ;;
      -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
      *) echo "scripts/run.sh: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
    esac
    ;;
  *) echo "scripts/run.sh: too many arguments" >&2; usage >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
bash scripts/build.sh build -- kesto kesto-analyser-sim

# How long the simulated analyser may take to link its port and say so.
ready_timeout=10

sim_pid=""
sim_out=""
cleanup() {
  [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null || true
  [ -z "$sim_out" ] || rm -f "$sim_out"
}
trap cleanup EXIT

if [ "$simulator" = yes ]; then
  sim_out=$(mktemp "${TMPDIR:-/tmp}/kesto-sim-XXXXXX")
  "$root/build/tools/kesto-analyser-sim" --port 7 >"$sim_out" &
  sim_pid=$!
  # The program finds the analyser only once its port is linked, which the
  # simulator announces with its "ready COM7 /dev/pts/N" line.
  waited=0 # tenths of a second
  until grep -q '^ready ' "$sim_out"; do
    if ! kill -0 "$sim_pid" 2>/dev/null; then
      wait "$sim_pid" && status=0 || status=$?
      sim_pid=""
      echo "scripts/run.sh: the simulated analyser ended with status $status before it was ready" >&2
      exit 1
    fi
    if [ "$waited" -ge $((ready_timeout * 10)) ]; then
      echo "scripts/run.sh: the simulated analyser printed no ready line within ${ready_timeout} s" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "Simulated analyser: $(grep -m1 '^ready ' "$sim_out")"
fi

# Log files and workbooks land in the folder the program starts in.
data_dir=${KESTO_DATA_DIR:-$HOME/kesto-data}
mkdir -p "$data_dir"
cd "$data_dir"
"$root/build/app/kesto"
