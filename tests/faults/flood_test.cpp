// A device that sends as fast as a pseudo-terminal carries bytes, far above
// any serial line's speed: the program must keep up without piling the
// backlog up in memory, and log every byte.
#include "analyser_fixture.h"
#include "analyser_records.h"
#include "programstate.h"

#include "serial.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kPort = 9;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer keeps freed blocks in quarantine (256 MB), so resident
// memory says nothing about a backlog there.
constexpr bool kMemoryTellsTheBacklog = false;
#else
constexpr bool kMemoryTellsTheBacklog = true;
#endif
constexpr std::size_t kRecordBytes = 64;

// Byte `i` of the endless stream: records numbered 000 to 999 over and over,
// so that a byte lost, doubled or moved shows at once.
std::string record(std::size_t n) {
    return AnalyserRecord(static_cast<int>(n % 1000), "65.3", n % 2 == 0 ? "Whole Bean" : "Ground",
                          "2026/12/06", "09:05:03", kRecordBytes);
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The far end of a pseudo-terminal, writing records until told to stop.
class Flood {
public:
    Flood() {
        // Non-blocking, so that the writer can be stopped while the line is full.
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            device_ = ptsname(master_);
    }
    ~Flood() {
        stop();
        if (master_ >= 0)
            close(master_);
    }
    const std::string &device() const { return device_; }

    void start() {
        writer_ = std::thread([this] { run(); });
    }
    void stop() {
        stopping_ = true;
        if (writer_.joinable())
            writer_.join();
    }
    std::size_t sent() const { return sent_; }

private:
    // Writes whole records, waiting for room whenever the line is full.
    void run() {
        std::string bytes;
        for (std::size_t n = 0; !stopping_;) {
            if (bytes.empty())
                bytes = record(n++);
            const ssize_t written = write(master_, bytes.data(), bytes.size());
            if (written > 0) {
                bytes.erase(0, static_cast<std::size_t>(written));
                sent_ += static_cast<std::size_t>(written);
            } else if (written < 0 && errno == EAGAIN) {
                pollfd room{master_, POLLOUT, 0};
                poll(&room, 1, 10);
            } else {
                return;
            }
        }
    }

    int master_ = -1;
    std::string device_;
    std::thread writer_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> sent_{0};
};

class FloodTest : public AnalyserTest {};

TEST_F(FloodTest, FullSpeedForTenSecondsKeepsMemoryFlatAndLogsEveryByte) {
    SetClockForTesting(2026, 12, 6, 9, 30, 0);
    Flood flood;
    ASSERT_FALSE(flood.device().empty());
    std::filesystem::create_directories(portsFolder());
    std::filesystem::create_symlink(flood.device(), portsFolder() + "/COM9");
    ASSERT_EQ(OpenComConfig(kPort, "", 19200, 0, 8, 1, 512, 512), 0);
    com_port = kPort;
    Connected_flag = 1;

    flood.start();
    runUntil([] { return false; }, 1000);
    const long settled = residentKiB();
    runUntil([] { return false; }, 9000);
    const long after = residentKiB();
    flood.stop();
    // Every byte the device got rid of is taken from the line and logged.
    const std::string log = "12-06-2026.txt";
    runUntil(
        [&] {
            std::error_code error;
            return std::filesystem::file_size(log, error) >= flood.sent() && !error;
        },
        20000);

    if (kMemoryTellsTheBacklog) {
        EXPECT_LT(after - settled, 32 * 1024)
            << "resident memory grew from " << settled << " KiB to " << after << " KiB";
    }
    const std::string logged = ReadWholeFile(log);
    ASSERT_EQ(logged.size(), flood.sent());
    ASSERT_GT(logged.size(), 1000 * kRecordBytes) << "the device was not held back to a crawl";
    for (std::size_t n = 0; n * kRecordBytes < logged.size(); ++n)
        ASSERT_EQ(logged.compare(n * kRecordBytes, kRecordBytes, record(n)), 0) << "record " << n;
}

} // namespace
