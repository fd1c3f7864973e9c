#!/usr/bin/env bash
# Builds the test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs it. Any sanitizer report fails the run.
# Arguments go to CMake's configure step (CI adds -DKESTO_WERROR=ON):
#
#   scripts/sanitize.sh [cmake-arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build-asan -DKESTO_SANITIZE=ON -DKESTO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "$@"
# libxkbcommon-x11 hands strndup strings shorter than the length it gives,
# which strndup allows but the interceptor reports; only a real window meets it.
export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:intercept_strndup=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
cd build-asan
ctest --output-on-failure --parallel 2 --timeout 600
