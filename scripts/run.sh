#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program with the simulated
# analyser on a pseudo-terminal linked as COM7, so the whole cycle can be
# walked without an instrument: Connect automatically, Send, Export.
#
#   scripts/run.sh                 program + simulated analyser
#   scripts/run.sh --no-simulator  program alone, for a real analyser
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh
bash scripts/build.sh build

simulator=yes
[ "${1:-}" = "--no-simulator" ] && simulator=no

sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true; }
trap cleanup EXIT

if [ "$simulator" = yes ]; then
  ready=$(mktemp)
  "$root/build/tools/kesto-analyser-sim" --port 7 >"$ready" &
  sim_pid=$!
  for _ in $(seq 50); do grep -q '^ready' "$ready" && break; sleep 0.1; done
  echo "Simulated analyser: $(head -n1 "$ready")"
  rm -f "$ready"
fi

# Log files and workbooks land in the folder the program starts in.
mkdir -p "${KESTO_DATA_DIR:-$HOME/kesto-data}"
cd "${KESTO_DATA_DIR:-$HOME/kesto-data}"
"$root/build/app/kesto"
