// Builds each measurement stream the analyser sends in answer to a command.
//
//   Data:002\r\n
//   NO001 Date:2026/12/06 Time:09:05:03 Colour on:65.3 Whole Bean  \r\n
//   NO002 Date:2026/12/06 Time:09:06:11 Colour on:71.8 Ground      \r\n
//
// Values, time steps and garbage come from one seeded generator, so the same
// options give the same bytes on every run. The clock and the generator carry
// on from one stream to the next (a second download is a new measurement run);
// record numbers start again at 1.
#pragma once

#include "faults.h"
#include "record.h"
#include "rng.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// The stamp used when --start is not given: 2026-12-06 09:05:03.
std::chrono::sys_seconds defaultStart();

struct StreamSettings {
    int count = 150;                                        // records announced in the header
    std::vector<Form> forms{Form::WholeBean, Form::Ground}; // cycled by record number
    std::vector<int> valuesTenths; // cycled by record number; empty: random
    std::uint64_t seed = 1;
    std::chrono::sys_seconds start = defaultStart(); // stamp of the first record
    Faults faults;
};

enum class StreamEnd {
    Complete, // the line stays open for the next command
    HangUp    // the device disappears once the host has read the bytes
};

struct Stream {
    std::string bytes;
    int records = 0; // record marks in `bytes`
    StreamEnd end = StreamEnd::Complete;
};

class StreamGenerator {
public:
    explicit StreamGenerator(const StreamSettings &settings);
    Stream next();

private:
    int recordsToSend() const;
    Record makeRecord(int number);
    std::string garbage();

    StreamSettings settings_;
    Rng rng_;
    std::chrono::sys_seconds clock_;
};

} // namespace sim
