// An independent reading of a measurement stream, for checking its layout.
//
//   Data:002\r\n
//   NO001 Date:2026/12/06 Time:09:05:03 Colour on:65.3 Whole Bean  \r\n
//   <garbage, if any>
//   NO002 Date:2026/12/06 Time:09:06:11 Colour on:105.3 Ground      \r\n
//
// It finds fields by the markers the program's reader relies on ("NO", "te:",
// "me:", "on:", "Who"/"Gro"/"No_") and reports every rule the bytes break: a
// capital O outside a record mark, a marker twice in a record, a record under
// 64 bytes, a colour whose point is not 4 to 6 bytes after the "o" of "on:".
// It shares no code with the simulator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CheckedRecord {
    int number = 0;
    std::string date;      // "2026/12/06"
    std::string time;      // "09:05:03"; "" when the record has no time field
    std::string colour;    // "65.3", as sent after "on:"
    std::string form;      // "Whole Bean", "Ground" or "No_form"
    std::size_t bytes = 0; // with the line end
};

struct CheckedStream {
    int announced = -1; // from "Data:NNN"
    std::vector<CheckedRecord> records;
    std::size_t gapBytes = 0;          // bytes between records
    std::vector<std::string> problems; // empty when every rule holds
};

CheckedStream CheckStream(const std::string &bytes);

// True once `bytes` holds at least `records` complete records (and so can
// serve as ReadUntil's end condition).
bool HasRecords(const std::string &bytes, int records);

// The problems joined one per line, for a test's failure message.
std::string Describe(const CheckedStream &stream);
