// Which slots of the series hold a record, and the spread and average of
// their roast colour per form.
//
// A slot is filled when the reader stored anything in it: a date, a time, a
// value or a form. The reader leaves a slot it never reached all zeros, so
// that is the only mark of an empty slot; a record whose number was read but
// none of its fields cannot be told from one and is left out. The table,
// the chart and the statistics all show exactly the filled slots.
//
// Everything is in tenths, as the series hold it. The standard deviation is
// the sample one (divided by n - 1), as laboratories quote it; it needs two
// records, so with fewer it is not given.
#pragma once

// The groups the statistics are taken over. Records with form 'N' or none
// read count only in kAllForms.
enum { kWholeBeanRecords, kGroundRecords, kAllForms, kStatisticsGroups };

struct ColourStatistics {
    int count;           // filled slots in the group
    double meanTenths;   // 0 when count is 0
    double spreadTenths; // sample standard deviation; 0 when count < 2
    int leastTenths;     // 0 when count is 0
    int mostTenths;      // 0 when count is 0
    bool operator==(const ColourStatistics &) const = default;
};

// The statistics of the filled slots of the series, per group.
void ComputeColourStatistics(ColourStatistics (&statistics)[kStatisticsGroups]);
