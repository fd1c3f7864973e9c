#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given number of seconds
# (default 30) from its seed corpus and its saved regressions:
#
#   scripts/fuzz.sh [seconds-per-target]
#
# New inputs go to a scratch folder under build-fuzz/, so the committed
# corpus never grows. Exits non-zero when a target crashes, hangs or breaks
# an invariant; the input that did it is saved in build-fuzz/fuzz-findings/
# (copy it to tests/fuzz/regressions/<target>/ once the fault is fixed).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build-fuzz
targets=(reader receive export xls helpers)

bash scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTO_BUILD_FUZZ=ON -DKESTO_SANITIZE=ON -DKESTO_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
findings="$PWD/$build/fuzz-findings"
failed=()
for target in "${targets[@]}"; do
  scratch="$build/fuzz-run/$target"
  rm -rf "$scratch"
  mkdir -p "$scratch" "$findings"
  seeds=("tests/fuzz/corpus/$target")
  [ -d "tests/fuzz/regressions/$target" ] && seeds+=("tests/fuzz/regressions/$target")
  # The first folder receives the new inputs; the seed folders are only read.
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      "$scratch" "${seeds[@]}" >"$build/fuzz-run/$target.log" 2>&1; then
    echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$build/fuzz-run/$target.log")"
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
