/*
 * Turns one fault text into a setting in Faults: either the bare word "garbage" or a name, a colon
 * and a number from 0 to 999. Each --fault option adds to the same Faults, so a later value
 * replaces an earlier one of the same name, except missing-field, which collects its numbers in a
 * set.
 */
#include "faults.h"

#include "option_values.h"

namespace sim {

bool parseFault(std::string_view text, Faults &faults, std::string &error) {
    auto colon = text.find(':');
    std::string_view name = text.substr(0, colon);
    // Record numbers have three digits, so no fault needs a number above 999.
    int k = 0;
    // A number is read only when there is a colon, so "stop-after" with no colon or
    // "stop-after:1000" leaves numbered false and ends in the error branch.
    bool numbered =
        colon != std::string_view::npos && parseNumber(text.substr(colon + 1), 0, 999, k);
    if (text == "garbage") {
        faults.garbage = true;
    } else if (numbered && name == "stop-after") {
        faults.stopAfter = k;
    } else if (numbered && name == "hangup-after") {
        faults.hangupAfter = k;
    } else if (numbered && name == "missing-field" && k >= 1) {
        faults.missingTime.insert(k);
    } else if (numbered && name == "extra-marks") {
        faults.extraMarks = k;
    } else {
        error = "bad --fault '" + std::string(text) + "' (see --help)";
        return false;
    }
    return true;
}

const char *faultHelp() {
    return "        stop-after:K     send K records of the stream, then nothing;\n"
           "                         the line stays open\n"
           "        hangup-after:K   send K records, wait for the host to read them, then close\n"
           "                         the pseudo-terminal (the host sees a hang-up) and exit\n"
           "        garbage          put 1-24 random bytes (never a capital O) between records\n"
           "        missing-field:K  record K has no time field (repeatable)\n"
           "        extra-marks:K    send K records more than the header announces\n";
}

} // namespace sim
