// A whole download of 200 records from the real simulated analyser on a
// pseudo-terminal at 19200 baud, through the real program logic and panel
// (offscreen): connect on the chosen port, send a command, let the timer
// receive until Export is enabled, then export through the button.
//
//   build-bench/bench/bench_download [downloads]      (default 3)
//
// How the moments are taken. The simulator appends each chunk (16 bytes) to
// its --sent copy just before writing it to the line, and then sleeps for
// the chunk's line time; a thread here polls the copy's size every 0.2 ms
// and keeps the moment of each change. So "last byte sent" is the moment the
// copy reached its final size, i.e. when the last chunk went onto the line.
// The program enables Export on the last record's mark "NO", about 62 bytes
// (32 ms of line time) before the stream's end, so the time from that mark
// is given too. The line-rate bound is bytes x 10 / 19200 s (8N1: ten bit
// times a byte); the duration runs from pressing Send to Export enabled. The
// sender's own pace (first to last byte sent) is shown beside it: a duration
// above the bound that the sender's pace already explains is not the
// program's.
#include "bench_support.h"
#include "sim_process.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPort = 9;
constexpr int kRecords = 200;
constexpr double kBaud = 19200;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Keeps the moment of every size change of the simulator's --sent copy.
class SentWatcher {
public:
    explicit SentWatcher(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~SentWatcher() {
        stop_ = true;
        thread_.join();
    }
    SentWatcher(const SentWatcher &) = delete;
    SentWatcher &operator=(const SentWatcher &) = delete;

    long size() const {
        const std::lock_guard lock(mutex_);
        return samples_.empty() ? 0 : samples_.back().second;
    }

    // The first moment the copy held at least `bytes` bytes.
    std::optional<Clock::time_point> reached(long bytes) const {
        const std::lock_guard lock(mutex_);
        for (const auto &[when, size] : samples_)
            if (size >= bytes)
                return when;
        return std::nullopt;
    }

private:
    void run() {
        long last = -1;
        while (!stop_) {
            struct stat info {};
            const long size = stat(path_.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
            if (size != last) {
                const std::lock_guard lock(mutex_);
                samples_.emplace_back(Clock::now(), size);
                last = size;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::pair<Clock::time_point, long>> samples_;
    std::thread thread_;
};

bool dimmed(int control) {
    int value = 1;
    GetCtrlAttribute(mainPanel, control, ATTR_DIMMED, &value);
    return value == 1;
}

[[noreturn]] void fail(const std::string &why) {
    std::fprintf(stderr, "bench_download: %s\n", why.c_str());
    std::exit(1);
}

// Runs the program's events until the copy has not grown for half a second:
// the tail of the stream comes after Export is enabled.
void waitForStreamEnd(const SentWatcher &watcher) {
    long size = -1;
    auto stableSince = Clock::now();
    RunEventsUntilForTesting(
        [&] {
            if (watcher.size() != size) {
                size = watcher.size();
                stableSince = Clock::now();
            }
            return Clock::now() - stableSince > std::chrono::milliseconds(500);
        },
        30000);
}

void download(int run, const SentWatcher &watcher, const std::string &sentPath) {
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, kPort);
    if (PressControlForTesting(mainPanel, PANEL_COM_PORT_SET) < 0 || Connected_flag != 1)
        fail("the program did not connect to the simulated analyser");
    SetCtrlVal(mainPanel, PANEL_COMMAND, "MEASURE");
    const long before = watcher.size();

    const auto pressed = Clock::now();
    PressControlForTesting(mainPanel, PANEL_SEND);
    if (!RunEventsUntilForTesting([] { return !dimmed(PANEL_SAVE_DATA); }, 60000))
        fail("Export was not enabled within 60 s");
    const auto enabled = Clock::now();
    waitForStreamEnd(watcher);

    const std::string sent = ReadWholeFile(sentPath).substr(static_cast<std::size_t>(before));
    const long bytes = static_cast<long>(sent.size());
    const long lastMark = static_cast<long>(sent.rfind('O'));
    const auto lastByteSent = watcher.reached(before + bytes);
    const auto markSent = watcher.reached(before + lastMark + 1);
    const auto firstByteSent = watcher.reached(before + 1);
    if (bytes == 0 || !lastByteSent || !markSent || !firstByteSent)
        fail("the simulator's copy of the stream did not grow");
    const double boundMs = static_cast<double>(bytes) * 10 / kBaud * 1000;
    const double durationMs = ms(enabled - pressed);
    std::printf("download %d: %ld bytes, %d records\n", run, bytes, kRecords);
    std::printf("  Send pressed -> Export enabled        %8.1f ms\n", durationMs);
    std::printf("  line-rate bound (bytes x 10 / 19200)  %8.1f ms  (duration / bound %.3f)\n",
                boundMs, durationMs / boundMs);
    std::printf("  Send pressed -> first byte sent       %8.1f ms\n", ms(*firstByteSent - pressed));
    std::printf("  first -> last byte sent (sender pace) %8.1f ms\n",
                ms(*lastByteSent - *firstByteSent));
    std::printf("  last byte sent -> Export enabled      %8.1f ms\n", ms(enabled - *lastByteSent));
    std::printf("  last record mark sent -> Export en.   %8.1f ms\n", ms(enabled - *markSent));
}

long loggedBytes(const std::string &folder) {
    long total = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            total += static_cast<long>(entry.file_size());
    return total;
}

} // namespace

int main(int argc, char **argv) {
    const int downloads = argc > 1 ? std::atoi(argv[1]) : 3;
    // A private home, so that the ports folder with the simulator's link is ours.
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() + "/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    const std::string portsDir = home.path() + "/share/kesto/ports";
    std::filesystem::create_directories(portsDir);
    const std::string sentPath = home.file("sent.bin");

    SimProcess sim = StartSim({"--port", std::to_string(kPort), "--count", std::to_string(kRecords),
                               "--baud", "19200", "--sent", sentPath},
                              portsDir);
    if (sim.pid < 0)
        fail("the simulator did not start: " + sim.error);
    const BenchFolder data;
    if (LoadRealPanelOffscreen() < 0)
        fail("cannot load the panel offscreen");
    {
        const SentWatcher watcher(sentPath);
        for (int run = 1; run <= downloads; ++run)
            download(run, watcher, sentPath);
    }
    const long sentBytes = static_cast<long>(ReadWholeFile(sentPath).size());
    std::printf("log file holds %ld of the %ld bytes sent\n", loggedBytes(data.path()), sentBytes);

    const auto pressed = Clock::now();
    PressControlForTesting(mainPanel, PANEL_SAVE_DATA);
    std::printf("Export pressed -> workbook saved        %8.1f ms\n", ms(Clock::now() - pressed));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory of the process     %8.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024);
    DiscardPanel(mainPanel);
    StopSim(sim);
    return 0;
}
