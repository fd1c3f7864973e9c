// One tick of the timer with a 512-byte chunk (the input queue's size, the
// most one tick takes) while the day's log file grows from empty to 100000
// bytes, with the real panel loaded offscreen. Each tick also reads the
// whole log file back, so its cost grows with the file; the figure is the
// mean over that growth.
#include "bench_support.h"

#include "globals.h"
#include "program_fixture.h"
#include "receive.h"
#include "series.h"

#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kPort = 7;
constexpr int kChunk = 512;
constexpr int kLogBytes = 100000; // the day's log file, grown tick by tick

void startDownload() {
    ResetProgramState();
    com_port = kPort;
    Connected_flag = 1;
}

void BM_TimerTick512(benchmark::State &state) {
    const BenchFolder folder;
    if (LoadRealPanelOffscreen() < 0) {
        state.SkipWithError("cannot load the panel offscreen");
        return;
    }
    SetClockForTesting(2026, 12, 6, 9, 30, 0);
    auto device = std::make_shared<MemorySerialDevice>();
    AttachMemorySerialDevice(kPort, device);
    OpenComConfig(kPort, "", 19200, 0, 8, 1, kChunk, kChunk);
    const std::string stream = RealisticLog(kLogBytes);

    int logged = 0;
    startDownload();
    for (auto _ : state) {
        if (logged + kChunk > kLogBytes) {
            state.PauseTiming();
            folder.empty();
            startDownload();
            logged = 0;
            state.ResumeTiming();
        }
        device->chunks.push_back(stream.substr(static_cast<std::size_t>(logged), kChunk));
        TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
        logged += kChunk;
    }
    if (!device->chunks.empty() || No_Size == 0)
        state.SkipWithError("the ticks did not take and read back the chunks");
    state.SetBytesProcessed(state.iterations() * kChunk);
    DiscardPanel(mainPanel);
    DetachMemorySerialDevices();
    ClearClockForTesting();
}
BENCHMARK(BM_TimerTick512)->Unit(benchmark::kMicrosecond);

} // namespace
