#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds
# (default 30) from its seed corpus and its saved regressions:
#
#   scripts/fuzz.sh [seconds-per-target [cmake-arguments...]]
#
# Arguments after the seconds go to CMake's configure step (CI adds
# -DKESTO_WERROR=ON). Every target must build and run: one that cannot is a
# failure, never a skip.
# New inputs go to a scratch folder under build-fuzz/, so the committed
# corpus never grows. Exits non-zero when a target crashes, hangs or breaks
# an invariant; the input that did it is saved in build-fuzz/fuzz-findings/
# (copy it to tests/fuzz/regressions/<target>/ once the fault is fixed).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
# libFuzzer reads -max_total_time=0 as "no limit": a run must have an end.
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds-per-target (1 or more) [cmake-arguments...]]" >&2
  exit 2
fi
build=build-fuzz
# Every fuzzer tests/fuzz/CMakeLists.txt declares, so a new one cannot be
# left out of the runs by a list kept here.
mapfile -t targets < <(sed -n 's/^ *kesto_add_fuzzer(fuzz_\([A-Za-z0-9_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz.sh: no kesto_add_fuzzer(...) found in tests/fuzz/CMakeLists.txt" >&2; exit 1; }

bash scripts/install-deps.sh
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ not found (package clang)" >&2; exit 1; }
# Configured every time, so the folder always has the fuzzers' compiler and
# sanitizers whatever it was configured with before.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTO_BUILD_FUZZ=ON -DKESTO_SANITIZE=ON -DKESTO_BUILD_BENCH=OFF "$@"
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
findings="$PWD/$build/fuzz-findings"
failed=()
for target in "${targets[@]}"; do
  scratch="$build/fuzz-run/$target"
  rm -rf "$scratch"
  mkdir -p "$scratch" "$findings"
  [ -n "$(ls -A "tests/fuzz/corpus/$target" 2>/dev/null)" ] || {
    echo "fuzz_$target: FAILED: no seed corpus in tests/fuzz/corpus/$target"
    failed+=("$target")
    continue
  }
  seeds=("tests/fuzz/corpus/$target")
  [ -d "tests/fuzz/regressions/$target" ] && seeds+=("tests/fuzz/regressions/$target")
  # The first folder receives the new inputs; the seed folders are only read.
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      "$scratch" "${seeds[@]}" >"$build/fuzz-run/$target.log" 2>&1 &&
    # An exit status of 0 alone could come from a binary that never fuzzed.
    done_line=$(grep -E '^Done [1-9][0-9]* runs' "$build/fuzz-run/$target.log"); then
    echo "fuzz_$target: $done_line"
  else
    echo "fuzz_$target: FAILED"
    tail -n 60 "$build/fuzz-run/$target.log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $findings)"
  exit 1
fi
echo "all ${#targets[@]} fuzz targets ran ${seconds} s each without a finding"
