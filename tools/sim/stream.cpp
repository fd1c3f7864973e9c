/*
 * Builds streams from one copy of StreamSettings. next() writes a header announcing count, then
 * the records from recordsToSend(), each made by makeRecord(), with noise from garbage() between
 * them when that fault is set. The generator and the clock live in the object, so each stream
 * carries on from the one before.
 */
#include "stream.h"

#include <algorithm>

namespace sim {

std::chrono::sys_seconds defaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / December / 6} + hours{9} + minutes{5} + seconds{3};
}

StreamGenerator::StreamGenerator(const StreamSettings &settings)
    : settings_(settings), rng_(settings.seed), clock_(settings.start) {}

int StreamGenerator::recordsToSend() const {
    const Faults &f = settings_.faults;
    // The header still announces count, so faults make the marks differ from it: count 5 with
    // extraMarks 2 gives 7, and stopAfter 2 then cuts it to 2.
    int n = settings_.count + f.extraMarks;
    if (f.stopAfter) {
        n = std::min(n, *f.stopAfter);
    }
    if (f.hangupAfter) {
        n = std::min(n, *f.hangupAfter);
    }
    return n;
}

Stream StreamGenerator::next() {
    Stream stream;
    stream.bytes = formatHeader(settings_.count);
    stream.records = recordsToSend();
    for (int number = 1; number <= stream.records; ++number) {
        // Noise goes only between records, never before the first one.
        if (number > 1 && settings_.faults.garbage) {
            stream.bytes += garbage();
        }
        stream.bytes += formatRecord(makeRecord(number));
    }
    if (settings_.faults.hangupAfter) {
        stream.end = StreamEnd::HangUp;
    }
    return stream;
}

Record StreamGenerator::makeRecord(int number) {
    Record record;
    record.number = number;
    record.stamp = clock_;
    const auto &values = settings_.valuesTenths;
    // Given values cycle by record number: with {653, 718}, record 3 takes 653.
    record.colourTenths = values.empty() ? static_cast<int>(rng_.between(400, 1200))
                                         : values[(number - 1) % values.size()];
    record.form = settings_.forms[(number - 1) % settings_.forms.size()];
    record.hasTime = !settings_.faults.missingTime.contains(number);
    // One sample every 20 to 90 seconds, as an operator feeding cups would.
    clock_ += std::chrono::seconds{rng_.between(20, 90)};
    return record;
}

// Line noise: any byte but a capital O, which would count as a record mark.
std::string StreamGenerator::garbage() {
    std::string noise(static_cast<std::size_t>(rng_.between(1, 24)), '\0');
    for (char &c : noise) {
        // An 'O' is redrawn rather than skipped, so the noise keeps the length drawn for it.
        do {
            c = static_cast<char>(rng_.between(0, 255));
        } while (c == 'O');
    }
    return noise;
}

} // namespace sim
