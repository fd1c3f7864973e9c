// The measurement view's refresh against the read it follows, on a log file
// of one 200-record download: after every timer tick the program reads the
// file and refreshes the view, so the refresh should stay the smaller part.
#include "bench_support.h"

#include "file_bytes.h"
#include "measurementview.h"
#include "programstate.h"
#include "reader.h"
#include "recordscan.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr char kLogName[] = "12-06-2026.txt";

// The real panel and a log file of one 200-record download, for one
// benchmark; the panel goes before the run-time does at exit.
struct ViewBench {
    BenchFolder folder;
    char path[kPathSize] = {};

    ViewBench() {
        WriteWholeFile(kLogName, AnalyserStream(kMaxRecords));
        std::strcpy(path, kLogName);
        LoadRealPanelOffscreen();
    }
    ~ViewBench() { DiscardPanel(mainPanel); }
};

bool readAll200(benchmark::State &state) {
    if (mainPanel <= 0) {
        state.SkipWithError("cannot load the panel offscreen");
        return false;
    }
    if (No_Size == kMaxRecords && T10CORVAN_file_ARRAY[kMaxRecords - 1] != 0)
        return true;
    state.SkipWithError("the log file did not read back as 200 records");
    return false;
}

// The reader's own steps (load the file, scan it), without the view.
void BM_ReadOnly(benchmark::State &state) {
    const ViewBench bench;
    std::string bytes;
    for (auto _ : state) {
        FileBytesFrom(bench.path, 0, bytes);
        ScanMeasurement(bytes.data(), static_cast<long>(bytes.size()));
        benchmark::DoNotOptimize(T10CORVAN_file_ARRAY);
    }
    readAll200(state);
}
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMicrosecond);

// What the program does after every tick: the read and the refresh.
void BM_ReadFileAndPlot(benchmark::State &state) {
    const ViewBench bench;
    for (auto _ : state)
        ReadFileAndPlot(bench.path);
    readAll200(state);
}
BENCHMARK(BM_ReadFileAndPlot)->Unit(benchmark::kMicrosecond);

// The refresh alone. Every value changes between refreshes, as when the
// operator reads another file; the tables format nothing here either way.
void BM_RefreshView(benchmark::State &state) {
    const ViewBench bench;
    ReadFileAndPlot(bench.path);
    for (auto _ : state) {
        for (int &value : T10CORVAN_file_ARRAY)
            value = value % 9000 + 1;
        RefreshMeasurementView();
    }
    readAll200(state);
}
BENCHMARK(BM_RefreshView)->Unit(benchmark::kMicrosecond);

// Not part of the refresh: the repaint that follows it, the whole panel
// with the 200-point chart and the table rows in view, which is when the
// tables ask for their texts.
void BM_PaintPanelAfterRefresh(benchmark::State &state) {
    const ViewBench bench;
    ReadFileAndPlot(bench.path);
    for (auto _ : state) {
        RefreshMeasurementView();
        PaintPanelForTesting(mainPanel);
    }
    readAll200(state);
}
BENCHMARK(BM_PaintPanelAfterRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
