#include "faults.h"

#include <charconv>

namespace sim {

namespace {

// Record numbers have three digits, so no fault needs a number above 999.
bool parseCount(std::string_view text, int &value) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0 && value <= 999;
}

} // namespace

bool parseFault(std::string_view text, Faults &faults, std::string &error) {
    if (text == "garbage") {
        faults.garbage = true;
        return true;
    }
    auto colon = text.find(':');
    std::string_view name = text.substr(0, colon);
    int k = 0;
    if (colon == std::string_view::npos || !parseCount(text.substr(colon + 1), k)) {
        error = "bad --fault '" + std::string(text) + "' (see --help)";
        return false;
    }
    if (name == "stop-after") {
        faults.stopAfter = k;
    } else if (name == "hangup-after") {
        faults.hangupAfter = k;
    } else if (name == "missing-field" && k >= 1) {
        faults.missingTime.insert(k);
    } else if (name == "extra-marks") {
        faults.extraMarks = k;
    } else {
        error = "bad --fault '" + std::string(text) + "' (see --help)";
        return false;
    }
    return true;
}

const char *faultHelp() {
    return "        stop-after:K     send K records of the stream, then nothing; the line stays "
           "open\n"
           "        hangup-after:K   send K records, wait for the host to read them, then close\n"
           "                         the pseudo-terminal (the host sees a hang-up) and exit\n"
           "        garbage          put 1-24 random bytes (never a capital O) between records\n"
           "        missing-field:K  record K has no time field (repeatable)\n"
           "        extra-marks:K    send K records more than the header announces\n";
}

} // namespace sim
