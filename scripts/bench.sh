#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and runs them all,
# printing their figures:
#
#   scripts/bench.sh
#
# The reader, the timer's tick, the export, the measurement view's refresh,
# the archive and a year of readings painted on a date chart (Google
# Benchmark), a download tick with the panel painted in a real window on a
# virtual X display (Google Benchmark under bench/on_xvfb.sh), a whole
# download from the simulated analyser at 19200 baud (about 7 s a download),
# then start-up time and peak memory of the program (bench/startup.sh).
# Figures depend on the machine: compare runs on the same one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
google_benchmarks=(reader receive export view archive chart)

bash scripts/install-deps.sh
# Configured every time: the benchmarks are off by default, and a folder
# configured otherwise must not quietly measure a Debug or benchmark-less build.
# They reuse the test suite's support code, so the tests stay on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTO_BUILD_BENCH=ON \
  -DKESTO_BUILD_TESTS=ON -DKESTO_SANITIZE=OFF
cmake --build "$build" --parallel "$(nproc)" --target kesto kesto-analyser-sim bench_download \
  bench_paintedtick "${google_benchmarks[@]/#/bench_}"

for name in "${google_benchmarks[@]}"; do
  "$build/bench/bench_$name" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
bash bench/on_xvfb.sh "$build/bench/bench_paintedtick" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
echo
"$build/bench/bench_download" 3
echo
bash bench/startup.sh "$build/app/kesto" 10
