// A year of roast-colour readings on one chart, as a page of measurement
// history shows them: 365 days of 1,800 readings (900 whole bean, 900
// ground, between 8:00 and 17:00), each form's daily mean as a line, the
// tolerance as a band and two control limits as lines; some 657,000 points
// on a 1000 x 600 chart over a date axis. Painting must cost in proportion
// to the pixels, not the points. Target: under 100 ms a paint.
#include "panel.h"
#include "testing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kChart = 1;
constexpr int kDays = 365;
constexpr int kReadingsPerForm = 900;
constexpr double kFirstDay = 45809; // 2025-06-01

struct Form {
    double mean;
    double spread;
    std::vector<double> x, y;     // the readings
    std::vector<double> day, avg; // the daily means
};

// Readings near `mean` (a sum of uniform draws, so roughly normal), to one
// decimal as the analyser gives them; the same every run.
void fill(Form &form, std::uint32_t seed) {
    auto draw = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>(seed >> 8 & 0xffffu) / 65536.0;
    };
    for (int d = 0; d < kDays; ++d) {
        double sum = 0;
        for (int i = 0; i < kReadingsPerForm; ++i) {
            double noise = -3;
            for (int k = 0; k < 6; ++k)
                noise += draw();
            const double value = std::round((form.mean + form.spread * noise) * 10) / 10;
            form.x.push_back(kFirstDay + d + (8 + 9.0 * i / kReadingsPerForm) / 24);
            form.y.push_back(value);
            sum += value;
        }
        form.day.push_back(kFirstDay + d + 0.5);
        form.avg.push_back(sum / kReadingsPerForm);
    }
}

int plotYear(int panel) {
    Form whole{62, 2, {}, {}, {}, {}};
    Form ground{70, 2.5, {}, {}, {}, {}};
    fill(whole, 1);
    fill(ground, 2);
    const int readings = static_cast<int>(whole.x.size());
    int failed = 0;
    failed |= PlotPoints(panel, kChart, whole.x.data(), whole.y.data(), readings, VAL_SOLID_CIRCLE,
                         0x6b3e26, "Whole Bean");
    failed |= PlotPoints(panel, kChart, ground.x.data(), ground.y.data(), readings,
                         VAL_SOLID_SQUARE, 0xe07b00, "Ground");
    failed |= PlotPoints(panel, kChart, whole.day.data(), whole.avg.data(), kDays,
                         VAL_CONNECTED_LINE, 0x3e2723, "Whole Bean daily mean");
    failed |= PlotPoints(panel, kChart, ground.day.data(), ground.avg.data(), kDays,
                         VAL_CONNECTED_LINE, 0xa04000, "Ground daily mean");
    failed |= PlotBand(panel, kChart, 59, 65, 0x2e7d32, "Whole Bean tolerance");
    failed |= PlotHorizontalLine(panel, kChart, 68, 0xc62828, "Upper control limit");
    failed |= PlotHorizontalLine(panel, kChart, 56, 0xc62828, "Lower control limit");
    return failed == 0 ? 2 * readings + 2 * kDays : -1;
}

// The whole chart painted, as when the page is shown or resized: every
// series, the band, the lines, axes and legend.
void BM_PaintYearOfReadings(benchmark::State &state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "kesto-bench";
    static char *argv[] = {name, nullptr};
    const int panel =
        InitCVIRTE(nullptr, argv, nullptr) == 1 ? LoadPanel(0, KESTO_HISTORY_PANEL_FILE, 1) : -1;
    if (panel <= 0) {
        state.SkipWithError("cannot load the chart's panel offscreen");
        return;
    }
    DisplayPanel(panel);
    const int points = plotYear(panel);
    if (points < 0) {
        state.SkipWithError("the chart refused the year's readings");
        DiscardPanel(panel);
        return;
    }
    int frame[4] = {};
    ChartFrameForTesting(panel, kChart, frame);
    state.SetLabel("frame " + std::to_string(frame[2] - frame[0]) + " x " +
                   std::to_string(frame[3] - frame[1]) + " px");
    for (auto _ : state)
        PaintPanelForTesting(panel);
    state.counters["points"] = points;
    DiscardPanel(panel);
}
BENCHMARK(BM_PaintYearOfReadings)->Unit(benchmark::kMillisecond);

} // namespace
