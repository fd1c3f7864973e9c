// One tick of the timer taking a 512-byte chunk (the input queue's size) of
// a 200-record download, with the real panel loaded offscreen, while the
// day's log file already holds earlier downloads of the same run: 100 KB of
// them, or 5 MB. A tick writes the chunk and reads back only the download
// it belongs to, so its cost must not grow with what the file held before;
// the figure is the mean over the whole download.
#include "bench_support.h"

#include "logfile.h"
#include "programstate.h"
#include "receive.h"

#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "testing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kPort = 7;
constexpr int kChunk = 512;
constexpr char kLogName[] = "12-06-2026.txt";

// The state after earlier downloads of this run went into kLogName, and a
// new command was just sent.
void startDownload(long earlierBytes) {
    std::filesystem::resize_file(kLogName, static_cast<std::uintmax_t>(earlierBytes));
    ResetProgramState();
    com_port = kPort;
    Connected_flag = 1;
    New_file = 0;
    std::memcpy(TodayStr, "12-06-2026", 10);
    std::snprintf(Log_file_path, sizeof Log_file_path, "%-17s", kLogName);
}

void BM_TimerTickAfterEarlierDownloads(benchmark::State &state) {
    const BenchFolder folder;
    if (LoadRealPanelOffscreen() < 0) {
        state.SkipWithError("cannot load the panel offscreen");
        return;
    }
    SetClockForTesting(2026, 12, 6, 9, 30, 0);
    auto device = std::make_shared<MemorySerialDevice>();
    AttachMemorySerialDevice(kPort, device);
    OpenComConfig(kPort, "", 19200, 0, 8, 1, kChunk, kChunk);
    const std::string earlier = LogOfDownloads(static_cast<std::size_t>(state.range(0)));
    std::ofstream(kLogName, std::ios::binary) << earlier;
    const std::string stream = AnalyserStream(200);

    std::size_t taken = 0;
    startDownload(static_cast<long>(earlier.size()));
    for (auto _ : state) {
        if (taken >= stream.size()) {
            state.PauseTiming();
            startDownload(static_cast<long>(earlier.size()));
            taken = 0;
            state.ResumeTiming();
        }
        device->chunks.push_back(stream.substr(taken, kChunk));
        TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
        taken += kChunk;
    }
    if (!device->chunks.empty() || No_Size != 200)
        state.SkipWithError("the ticks did not take and read back the new download");
    state.SetBytesProcessed(state.iterations() * kChunk);
    DiscardPanel(mainPanel);
    DetachMemorySerialDevices();
    ClearClockForTesting();
}
BENCHMARK(BM_TimerTickAfterEarlierDownloads)
    ->Arg(100 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMicrosecond);

} // namespace
