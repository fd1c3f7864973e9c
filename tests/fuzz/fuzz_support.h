// What the fuzz targets share: failing loudly, a private working folder, and
// the ranges every value of the measurement series must keep.
//
// A broken invariant ends the process with abort(), which libFuzzer records
// as a crash and saves the input that caused it.
#pragma once

#include "programstate.h"

#include <string>

// Aborts with `what` on stderr unless `holds`.
void Require(bool holds, const char *what);

// A fresh temporary folder, made on the first call; removed when the process
// exits normally.
const std::string &FuzzFolder();
// Makes FuzzFolder() the current folder (the log file lands in the current
// folder) for its lifetime only: libFuzzer reads corpora and writes crash
// inputs by paths relative to the folder it was started in.
class InFuzzFolder {
public:
    InFuzzFolder();
    ~InFuzzFolder();
    InFuzzFolder(const InFuzzFolder &) = delete;
    InFuzzFolder &operator=(const InFuzzFolder &) = delete;

private:
    int previous_; // descriptor of the folder to return to
};

// Removes everything inside FuzzFolder(), keeping the folder.
void EmptyFuzzFolder();

// The series as the reader left them, copied so two reads can be compared.
struct SeriesSnapshot {
    int year[kMaxRecords];
    int month[kMaxRecords];
    int day[kMaxRecords];
    int hour[kMaxRecords];
    int minute[kMaxRecords];
    int second[kMaxRecords];
    int tenths[kMaxRecords];
    char bean[kMaxRecords];
    int count;
    bool operator==(const SeriesSnapshot &) const = default;
};
SeriesSnapshot TakeSeries();

// The reader only ever stores what its fixed-width digit fields can hold:
// four digits for the year and the colour, two for the other date and time
// parts, a form letter, at most 200 announced records.
void RequireSeriesInRange();
