// The reader on log files of 100 KB, 1 MB and 5 MB: every download of a run
// is appended to one log file, so the file grows by about 13 KB per
// 200-record download. Two ways to read it: the whole file (the read-file
// button, kesto-export), and only from where the last download began (the
// timer's read after a tick, which knows where the current answer began).
// Listing every download of the file, as the read-file button and
// kesto-export --list do, is measured on the bytes alone.
#include "bench_support.h"

#include "downloads.h"

#include "file_bytes.h"
#include "programstate.h"
#include "reader.h"
#include "recordscan.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

const std::string &logFile(std::size_t bytes) {
    static std::map<std::size_t, std::string> logs;
    auto found = logs.find(bytes);
    if (found == logs.end())
        found = logs.emplace(bytes, LogOfDownloads(bytes)).first;
    return found->second;
}

void readLog(benchmark::State &state, bool fromLastDownload) {
    const BenchFolder folder;
    const std::string &bytes = logFile(static_cast<std::size_t>(state.range(0)));
    WriteWholeFile("12-06-2026.txt", bytes);
    char path[kPathSize] = "12-06-2026.txt";
    const long lastStart = LastDownloadStart(bytes.data(), static_cast<long>(bytes.size()));
    for (auto _ : state) {
        if (fromLastDownload)
            ReadDownloadAndPlot(path, lastStart);
        else
            ReadFileAndPlot(path);
        benchmark::DoNotOptimize(T10CORVAN_file_ARRAY);
    }
    // A reader that read nothing, or stopped short of the last download,
    // would be fast for the wrong reason.
    if (lastStart <= 0 || No_Size != kMaxRecords || Year_file_ARRAY[kMaxRecords - 1] == 0 ||
        T10CORVAN_file_ARRAY[kMaxRecords - 1] == 0)
        state.SkipWithError("the last download did not read back");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    const long read = static_cast<long>(bytes.size()) - (fromLastDownload ? lastStart : 0);
    state.SetBytesProcessed(state.iterations() * read);
}

void BM_ReadWholeLog(benchmark::State &state) {
    readLog(state, false);
}
void BM_ReadLastDownload(benchmark::State &state) {
    readLog(state, true);
}

void BM_ListDownloads(benchmark::State &state) {
    const std::string &bytes = logFile(static_cast<std::size_t>(state.range(0)));
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<DownloadSummary> downloads =
            ListDownloads(bytes.data(), static_cast<long>(bytes.size()));
        listed = downloads.size();
        benchmark::DoNotOptimize(downloads.data());
    }
    // About 13 KB a download: a listing that stopped early would be fast
    // for the wrong reason.
    if (listed < bytes.size() / 14000)
        state.SkipWithError("not every download was listed");
    state.counters["downloads"] = static_cast<double>(listed);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

BENCHMARK(BM_ListDownloads)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeLog)
    ->Arg(100 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLastDownload)
    ->Arg(100 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMicrosecond);

} // namespace
