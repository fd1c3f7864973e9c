#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1). Arguments
# after it go to CMake's configure step; names after a "--" are the targets
# to build (all of them when none is given):
#
#   scripts/build.sh [folder [cmake-arguments...] [-- targets...]]
#
# The configure step runs every time, with the arguments given, so a folder
# configured earlier with other options (an unsanitized build-asan/, say)
# takes the ones asked for now. When nothing changed it takes a second.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  configure+=("$1")
  shift
done
shift || true # the "--"
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}"
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
