// Faults the simulated analyser can play, chosen by `--fault` options.
//
//   --fault stop-after:2      Data:005, NO001, NO002, then silence
//   --fault hangup-after:2    Data:005, NO001, NO002, then the device is gone
//   --fault garbage           random bytes (never 'O') between records
//   --fault missing-field:3   NO003 has no "Time:" field
//   --fault extra-marks:2     Data:005 followed by seven records
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sim {

struct Faults {
    std::optional<int> stopAfter;   // records sent before the stream stops
    std::optional<int> hangupAfter; // records sent before the device hangs up
    bool garbage = false;           // noise between records
    std::set<int> missingTime;      // record numbers sent without a time field
    int extraMarks = 0;             // records sent beyond the announced count
};

// Adds one `--fault` value to `faults`. Returns false with a message in
// `error` when the text names no fault or its number is out of range.
bool parseFault(std::string_view text, Faults &faults, std::string &error);

// One line per fault for --help.
const char *faultHelp();

} // namespace sim
