#!/usr/bin/env bash
# Installs what is needed, builds into build/, and runs every test; each test
# binary also runs whole, shuffled and twice over (see tests/CMakeLists.txt).
# Arguments go to CMake's configure step (CI adds -DKESTO_WERROR=ON):
#
#   scripts/test.sh [cmake-arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build "$@"
bash scripts/check-shuffled.sh build
cd build
ctest --output-on-failure --parallel 2 --timeout 300
