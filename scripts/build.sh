#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1).
# Extra arguments go to CMake's configure step:
#
#   scripts/build.sh [folder [cmake-arguments...]]
#
# The configure step runs every time, with the arguments given, so a folder
# configured earlier with other options (an unsanitized build-asan/, say)
# takes the ones asked for now. When nothing changed it takes a second.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --parallel "$(nproc)"
