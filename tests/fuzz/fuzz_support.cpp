/*
 * Shared support for the fuzz targets. Require aborts with a message so libFuzzer keeps the
 * failing input. FuzzFolder makes a single temporary folder on its first call; InFuzzFolder enters
 * it for one scope and EmptyFuzzFolder clears it between runs. TakeSeries copies the program's
 * global series, and RequireSeriesInRange checks them against their digit widths.
 */
#include "fuzz_support.h"

#include "temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

void Require(bool holds, const char *what) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

const std::string &FuzzFolder() {
    // A static object: its destructor removes the folder when libFuzzer exits
    // normally (after -max_total_time or -runs).
    static const TempFolder folder;
    return folder.path();
}

// The starting folder is held as a descriptor so the destructor can return with fchdir. If open
// fails, previous_ is negative and Require aborts before chdir is tried.
InFuzzFolder::InFuzzFolder() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    Require(previous_ >= 0 && chdir(FuzzFolder().c_str()) == 0, "cannot enter the fuzz folder");
}

InFuzzFolder::~InFuzzFolder() {
    Require(fchdir(previous_) == 0, "cannot return from the fuzz folder");
    close(previous_);
}

void EmptyFuzzFolder() {
    // Errors go into ignored instead of being thrown, so an entry that cannot be listed or removed
    // does not end the run.
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(FuzzFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

SeriesSnapshot TakeSeries() {
    SeriesSnapshot s{};
    // All kMaxRecords slots are copied, not only the first No_Size, so values past the count also
    // take part in comparisons.
    std::copy_n(Year_file_ARRAY, kMaxRecords, s.year);
    std::copy_n(Month_file_ARRAY, kMaxRecords, s.month);
    std::copy_n(Day_file_ARRAY, kMaxRecords, s.day);
    std::copy_n(Hour_file_ARRAY, kMaxRecords, s.hour);
    std::copy_n(Min_file_ARRAY, kMaxRecords, s.minute);
    std::copy_n(Sec_file_ARRAY, kMaxRecords, s.second);
    std::copy_n(T10CORVAN_file_ARRAY, kMaxRecords, s.tenths);
    std::copy_n(Bean_file_ARRAY, kMaxRecords, s.bean);
    s.count = No_Size;
    return s;
}

namespace {

bool within(const int *series, int highest) {
    // Covers every slot, including those past No_Size; with highest 99, -1 and 100 both fail.
    return std::all_of(series, series + kMaxRecords,
                       [highest](int v) { return v >= 0 && v <= highest; });
}

} // namespace

void RequireSeriesInRange() {
    Require(No_Size >= 0 && No_Size <= kMaxRecords, "No_Size within 0..200");
    Require(within(Year_file_ARRAY, 9999), "years within 0..9999");
    Require(within(T10CORVAN_file_ARRAY, 9999), "colour tenths within 0..9999");
    for (const int *series :
         {Month_file_ARRAY, Day_file_ARRAY, Hour_file_ARRAY, Min_file_ARRAY, Sec_file_ARRAY})
        Require(within(series, 99), "two-digit fields within 0..99");
    Require(std::all_of(Bean_file_ARRAY, Bean_file_ARRAY + kMaxRecords,
                        [](char b) { return b == 0 || b == 'W' || b == 'G' || b == 'N'; }),
            "forms are 0, 'W', 'G' or 'N'");
}
