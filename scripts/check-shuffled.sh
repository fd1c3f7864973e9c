#!/usr/bin/env bash
# Checks that every test binary in a configured build folder (default build/)
# also runs whole, shuffled and twice over, as kesto_add_test in
# tests/CMakeLists.txt arranges. A binary added some other way would
# otherwise run only test by test, and an order-dependent fault in it would
# go unseen.
#
#   scripts/check-shuffled.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/CTestTestfile.cmake" ] || { echo "check-shuffled: $build is not a configured build folder" >&2; exit 1; }
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys

tests = json.load(sys.stdin)["tests"]
binaries, shuffled = set(), set()
for test in tests:
    command = test.get("command") or []
    if not command:
        continue
    if any(arg.startswith("--gtest_filter=") for arg in command[1:]):
        binaries.add(command[0])
    if "--gtest_shuffle" in command[1:] and "--gtest_repeat=2" in command[1:]:
        shuffled.add(command[0])

if not binaries:
    sys.exit("check-shuffled: no test binaries found; is the folder configured with tests?")
missing = sorted(binaries - shuffled)
for binary in missing:
    print(f"check-shuffled: {binary} never runs shuffled twice", file=sys.stderr)
if missing:
    sys.exit(1)
print(f"{len(binaries)} test binaries each run shuffled twice as well")
'
