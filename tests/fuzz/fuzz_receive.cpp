// The timer's receive path fed arbitrary chunks through an in-memory device.
//
// Input: one flag byte (bit 0: the clock passes midnight before chunk k, k
// the next byte), then chunks, each a length (0 to 1100, taken from the end
// of the input by FuzzedDataProvider) and that many bytes. Chunks longer
// than the 512-byte input queue take several ticks, as on the real line.
//
// Every run starts from a fresh program and an empty folder, so a crash
// reproduces from its input alone and the log never grows past one input.
//
// Whatever the bytes, every byte taken is logged once and in order: in the
// first day's file, or, once the date change took effect (between
// downloads, so never in the middle of one), after that file's closing line
// in the next day's file.
#include "fuzz_support.h"

#include "program_fixture.h"
#include "programstate.h"
#include "receive.h"

#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "testing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kPort = 7;
constexpr int kQueueSize = 512; // what the program opens its ports with
// A tick takes everything waiting, in queue-sized steps, up to this bound.
constexpr std::size_t kMostATickTakes = 128 * kQueueSize;
constexpr std::size_t kLongestChunk = 1100;
constexpr char kFirstDay[] = "05-13-2021.txt";
constexpr char kNextDay[] = "05-14-2021.txt";
// The closing line the old day's file gets when data first arrives after
// midnight: the time right-aligned in ten characters, two spaces, the date.
constexpr char kClosingLine[] = "  00:00:04  05-14-2021\n";

std::shared_ptr<MemorySerialDevice> device;

std::size_t bytesQueued() {
    std::size_t total = 0;
    for (const std::string &chunk : device->chunks)
        total += chunk.size();
    return total;
}

// What the program took off the line, in order.
struct Received {
    std::string bytes;
    long marks = 0;

    void took(const std::string &taken) {
        bytes += taken;
        marks += std::count(taken.begin(), taken.end(), 'O');
    }
};

void startFresh() {
    ResetProgramState();
    EmptyFuzzFolder();
    device->chunks.clear();
    SetClockForTesting(2021, 5, 13, 23, 59, 50);
    com_port = kPort;
    Connected_flag = 1;
}

// One tick per arrival; returns the bytes the tick took off the line.
std::string tick(std::string &line) {
    const std::size_t before = bytesQueued();
    TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    const std::size_t taken = before - bytesQueued();
    Require(taken <= kMostATickTakes, "a tick takes a bounded amount");
    std::string bytes = line.substr(0, taken);
    line.erase(0, taken);
    return bytes;
}

void requireFolderHolds(const Received &received) {
    for (const auto &entry : std::filesystem::directory_iterator(FuzzFolder())) {
        const std::string name = entry.path().filename().string();
        Require(name == kFirstDay || name == kNextDay, "only the two days' log files exist");
    }
    const bool firstDay = std::filesystem::exists(kFirstDay);
    const bool nextDay = std::filesystem::exists(kNextDay);
    // With only one file, the run's data all went to the date it began on.
    if (!firstDay || !nextDay) {
        const std::string only = firstDay  ? ReadWholeFile(kFirstDay)
                                 : nextDay ? ReadWholeFile(kNextDay)
                                           : std::string();
        Require(only == received.bytes, "the log file holds exactly the bytes received");
        return;
    }
    const std::string first = ReadWholeFile(kFirstDay);
    const std::string closing = kClosingLine;
    Require(first.size() >= closing.size() &&
                first.compare(first.size() - closing.size(), closing.size(), closing) == 0,
            "the first day's file ends with its closing line");
    const std::string logged =
        first.substr(0, first.size() - closing.size()) + ReadWholeFile(kNextDay);
    Require(logged == received.bytes, "the two files hold exactly the bytes received, in order");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    FuzzFolder();
    device = std::make_shared<MemorySerialDevice>();
    AttachMemorySerialDevice(kPort, device);
    Require(OpenComConfig(kPort, "", 19200, 0, 8, 1, kQueueSize, kQueueSize) == 0,
            "the memory device opens");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const InFuzzFolder inFolder;
    startFresh();
    const std::uint8_t flags = input.ConsumeIntegral<std::uint8_t>();
    const int midnightBefore = (flags & 1) != 0 ? input.ConsumeIntegral<std::uint8_t>() : -1;

    Received received;
    std::string line; // bytes pushed to the device and not yet taken
    for (int chunk = 0; input.remaining_bytes() > 0; ++chunk) {
        if (chunk == midnightBefore) {
            SetClockForTesting(2021, 5, 14, 0, 0, 4);
        }
        const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, kLongestChunk);
        const std::string bytes = input.ConsumeBytesAsString(length);
        device->chunks.push_back(bytes);
        line += bytes;
        // An empty chunk is one quiet tick; a long one takes several.
        do {
            const bool waiting = !device->chunks.front().empty();
            const std::string took = tick(line);
            Require(!waiting || !took.empty(), "a tick takes the bytes waiting");
            received.took(took);
        } while (!device->chunks.empty());
    }

    requireFolderHolds(received);
    Require(Receive_Line == received.marks, "every capital O received is counted as a record");
    RequireSeriesInRange();
    return 0;
}
