// A data tick of a download as the operator sees it: the real panel in a
// real window (on the X display named by DISPLAY; scripts/bench.sh starts a
// virtual one), the log file growing by what one tick of the timer receives
// at 19200 baud, read back as the timer does, then the view's refresh and
// the repaint it causes. Only the refresh and the repaint are timed: the
// file write and the read stand in for the receive path, measured elsewhere.
#include "bench_support.h"

#include "file_bytes.h"
#include "measurementview.h"
#include "programstate.h"
#include "reader.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kLogName[] = "12-06-2026.txt";
constexpr int kRepaintedControls[] = {PANEL_CHART, PANEL_RECORDS, PANEL_STATISTICS};
constexpr const char *kRepaintedNames[] = {"chart_repainted", "records_repainted",
                                           "statistics_repainted"};

// The share of each control's surface a tick repainted, summed over ticks.
struct RepaintShares {
    double share[3] = {};

    void watch() {
        for (int control : kRepaintedControls)
            WatchRepaintsForTesting(mainPanel, control);
    }
    void add() {
        for (int i = 0; i < 3; ++i) {
            const RepaintedArea area = RepaintedAreaForTesting(mainPanel, kRepaintedControls[i]);
            share[i] += area.whole > 0
                            ? static_cast<double>(area.repainted) / static_cast<double>(area.whole)
                            : 0;
        }
    }
};

// One 200-record download arriving `bytesPerTick` bytes a tick; when it is
// complete the next tick starts the same download again from its count
// header, as the next MEASURE would, so about one tick in 67 rebuilds. At
// 190 bytes a tick rather than three whole records, where a tick cuts the
// last record drifts through all its fields.
void BM_PaintedDownloadTick(benchmark::State &state) {
    const BenchFolder folder;
    const char *platform = LoadRealPanelOnDisplay();
    if (platform == nullptr) {
        state.SkipWithError("cannot load the panel");
        return;
    }
    state.SetLabel(platform);
    // Let the window be mapped and painted once before measuring.
    RunEventsUntilForTesting([] { return false; }, 300);
    const std::string stream = AnalyserStream(kMaxRecords);
    const auto bytesPerTick = static_cast<std::size_t>(state.range(0));
    char path[kPathSize] = {};
    std::strcpy(path, kLogName);
    std::size_t sent = 0;
    long paints = 0;
    RepaintShares shares;
    for (auto _ : state) {
        state.PauseTiming();
        sent = sent >= stream.size() ? bytesPerTick : std::min(sent + bytesPerTick, stream.size());
        WriteWholeFile(kLogName, stream.substr(0, sent));
        ReadDownloadAndPlot(path, 0);
        shares.watch();
        state.ResumeTiming();
        RefreshMeasurementView();
        paints += FlushRepaintsForTesting();
        state.PauseTiming();
        shares.add();
        state.ResumeTiming();
    }
    const double ticks = static_cast<double>(state.iterations());
    state.counters["paints"] = static_cast<double>(paints) / ticks;
    for (int i = 0; i < 3; ++i)
        state.counters[kRepaintedNames[i]] = shares.share[i] / ticks;
    DiscardPanel(mainPanel);
}
BENCHMARK(BM_PaintedDownloadTick)->Arg(190)->Unit(benchmark::kMicrosecond)->Iterations(670);

} // namespace
