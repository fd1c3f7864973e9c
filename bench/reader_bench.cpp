// The reader alone: one read of a 100000-byte log file (the most it reads)
// into the series.
#include "bench_support.h"

#include "globals.h"
#include "program_fixture.h"
#include "reader.h"
#include "series.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_ReadLogFile(benchmark::State &state) {
    const BenchFolder folder;
    const std::string log = RealisticLog(kReadFileBufferSize);
    WriteWholeFile("12-06-2026.txt", log);
    char path[kPathSize] = "12-06-2026.txt";
    for (auto _ : state) {
        ReadFileAndPlot(path);
        benchmark::DoNotOptimize(T10CORVAN_file_ARRAY);
    }
    // A reader that read nothing would be fast for the wrong reason. (Of
    // several downloads in one file the reader keeps the last, here cut
    // short by the 100000-byte limit.)
    if (No_Size != kMaxRecords || T10CORVAN_file_ARRAY[0] == 0)
        state.SkipWithError("the log file did not read back");
    state.SetBytesProcessed(state.iterations() * static_cast<long>(log.size()));
}
BENCHMARK(BM_ReadLogFile)->Unit(benchmark::kMicrosecond);

} // namespace
