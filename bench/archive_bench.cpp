// The measurement archive over a year of log files: 365 files, each of 9
// downloads of 200 records as the simulated analyser sends them (657 000
// readings, 40 MB of logs), imported into an SQLite archive as kesto-archive
// imports them, one file and one transaction at a time. Target: a year in
// under 5 s. Then the same year again (every reading held), opening the
// year's archive (with its check), and one download added to it, which is
// what the program does after each download.
#include "bench_support.h"

#include "archive.h"
#include "programstate.h"
#include "stream.h"

#include "file_bytes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kDays = 365;
constexpr int kDownloadsPerDay = 9;
constexpr int kRecords = 200;

// The year's log files, written once into a folder the benchmarks share:
// day n starts at 08:00 on the n-th day of 2026, and each download carries
// on the analyser's clock where the one before stopped.
const BenchFolder &yearOfLogs() {
    static const BenchFolder folder;
    static bool written = false;
    if (written)
        return folder;
    using namespace std::chrono;
    for (int n = 0; n < kDays; ++n) {
        const sys_days day = sys_days{year{2026} / January / 1} + days{n};
        const year_month_day date{day};
        sim::StreamSettings settings;
        settings.count = kRecords;
        settings.seed = static_cast<std::uint64_t>(n + 1);
        settings.start = day + hours{8};
        sim::StreamGenerator generator(settings);
        std::string log;
        for (int d = 0; d < kDownloadsPerDay; ++d)
            log += generator.next().bytes;
        char name[32];
        std::snprintf(name, sizeof name, "%02u-%02u-%04d.txt", unsigned{date.month()},
                      unsigned{date.day()}, int{date.year()});
        WriteWholeFile(name, log + "  17:42:10  " + std::string(name, 10) + "\n");
    }
    written = true;
    return folder;
}

std::vector<std::string> logNames() {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().filename().string());
    return names;
}

void removeArchive() {
    CloseArchive();
    for (const char *suffix : {"", "-wal", "-shm"})
        fs::remove(std::string(kArchiveFileName) + suffix);
}

// Imports every log file; the readings added and held, or -1 on a failure.
ArchiveImport importYear(const std::vector<std::string> &names) {
    ArchiveImport total{0, 0};
    for (const std::string &name : names) {
        ArchiveImport one{0, 0};
        if (ImportLogFile(name.c_str(), &one) != 0)
            return {-1, -1};
        total.added += one.added;
        total.held += one.held;
    }
    return total;
}

void BM_ImportAYearOfLogs(benchmark::State &state) {
    yearOfLogs();
    const std::vector<std::string> names = logNames();
    ArchiveImport total{};
    for (auto _ : state) {
        state.PauseTiming();
        removeArchive();
        state.ResumeTiming();
        total = importYear(names);
        CloseArchive(); // the last close folds the write-ahead log into the file
    }
    if (total.added != kDays * kDownloadsPerDay * kRecords)
        state.SkipWithError(("a year did not add every reading: " + Archive_problem).c_str());
    state.counters["readings"] = total.added;
    double logBytes = 0;
    for (const std::string &name : names)
        logBytes += static_cast<double>(fs::file_size(name));
    state.counters["logs_MB"] = logBytes / (1024.0 * 1024.0);
    state.counters["archive_MB"] =
        static_cast<double>(fs::file_size(kArchiveFileName)) / (1024.0 * 1024.0);
}

void BM_ImportTheSameYearAgain(benchmark::State &state) {
    yearOfLogs();
    const std::vector<std::string> names = logNames();
    if (!fs::exists(kArchiveFileName))
        importYear(names);
    ArchiveImport total{};
    for (auto _ : state)
        total = importYear(names);
    CloseArchive();
    if (total.held != kDays * kDownloadsPerDay * kRecords || total.added != 0)
        state.SkipWithError("the year again was not found held");
}

void BM_OpenTheYearsArchive(benchmark::State &state) {
    yearOfLogs();
    if (!fs::exists(kArchiveFileName))
        importYear(logNames());
    for (auto _ : state) {
        CloseArchive();
        if (OpenArchive() != 0)
            state.SkipWithError(Archive_problem.c_str());
    }
    CloseArchive();
}

// A download of the next day into the year's archive, as the program adds
// it once received (the archive already open).
void BM_AddADownloadToTheYear(benchmark::State &state) {
    yearOfLogs();
    if (!fs::exists(kArchiveFileName))
        importYear(logNames());
    // One generator for every run of this function, so that each download
    // is a new one, never one an earlier run added.
    static sim::StreamGenerator generator([] {
        sim::StreamSettings settings;
        settings.count = kRecords;
        settings.start = std::chrono::sys_days{std::chrono::year{2027} / 1 / 1};
        return settings;
    }());
    if (OpenArchive() != 0)
        state.SkipWithError(Archive_problem.c_str());
    int added = 0;
    for (auto _ : state) {
        const std::string bytes = generator.next().bytes;
        ArchiveImport one{0, 0};
        if (ArchiveDownload("01-01-2027.txt", bytes.data(), static_cast<long>(bytes.size()), 0, 1,
                            &one) != 0)
            state.SkipWithError(Archive_problem.c_str());
        added += one.added;
    }
    CloseArchive();
    if (added != kRecords * static_cast<int>(state.iterations()))
        state.SkipWithError("a download did not add its readings");
}

BENCHMARK(BM_ImportAYearOfLogs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTheSameYearAgain)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheYearsArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddADownloadToTheYear)->Unit(benchmark::kMillisecond);

} // namespace
