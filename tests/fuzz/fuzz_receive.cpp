// The timer's receive path fed arbitrary chunks through an in-memory device.
//
// Input: one flag byte (bit 0: the clock passes midnight before chunk k, k
// the next byte), then chunks, each a length (0 to 1100, taken from the end
// of the input by FuzzedDataProvider) and that many bytes. Chunks longer
// than the 512-byte input queue take several ticks, as on the real line.
//
// Every run starts from a fresh program and an empty folder, so a crash
// reproduces from its input alone and the log never grows past one input.
#include "fuzz_support.h"

#include "programstate.h"
#include "program_fixture.h"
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

// What the log files must hold, built from what each tick took.
struct LogModel {
    std::map<std::string, std::string> files;
    std::string current; // "" until the first byte
    bool afterMidnight = false;
    long marks = 0;

    void took(const std::string &bytes) {
        if (bytes.empty())
            return;
        const std::string today = afterMidnight ? kNextDay : kFirstDay;
        if (!current.empty() && current != today)
            files[current] += kClosingLine;
        current = today;
        files[current] += bytes;
        marks += std::count(bytes.begin(), bytes.end(), 'O');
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
    Require(taken <= static_cast<std::size_t>(kQueueSize), "a tick takes at most the input queue");
    std::string bytes = line.substr(0, taken);
    line.erase(0, taken);
    return bytes;
}

void requireFolderHolds(const LogModel &model) {
    std::size_t files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(FuzzFolder())) {
        const auto expected = model.files.find(entry.path().filename().string());
        Require(expected != model.files.end(), "only the modelled log files exist");
        Require(ReadWholeFile(entry.path().string()) == expected->second,
                "a log file holds exactly the bytes received (and a closing line at midnight)");
        ++files;
    }
    Require(files == model.files.size(), "every log file that should exist does");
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

    LogModel model;
    std::string line; // bytes pushed to the device and not yet taken
    for (int chunk = 0; input.remaining_bytes() > 0; ++chunk) {
        if (chunk == midnightBefore) {
            SetClockForTesting(2021, 5, 14, 0, 0, 4);
            model.afterMidnight = true;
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
            model.took(took);
        } while (!device->chunks.empty());
    }

    requireFolderHolds(model);
    Require(Receive_Line == model.marks, "every capital O received is counted as a record");
    RequireSeriesInRange();
    return 0;
}
