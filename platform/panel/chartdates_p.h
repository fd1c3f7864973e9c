// Internal to the platform layer: the ticks of a date axis.
//
// A date axis reads x as a day number, the serial a spreadsheet gives a date:
// days since 1899-12-30, the fraction the time of day (46083.5 is noon on
// 2026-03-02). Its ticks fall on round steps of the calendar: every day or
// every other day, every Monday or every other Monday, the first of every
// month or of every 2nd, 3rd or 6th month, the first of January of every
// 1, 2, 5, 10... years. Days and weeks are labelled "2026-03-02", months
// "2026-03" and years "2026".
#pragma once

#include <QList>
#include <QStringList>

namespace kesto::platform {

// An axis from `low` to `high` (both ticks) with a tick and its label at
// every entry of `at`, from low to high.
struct AxisTicks {
    double low = 0;
    double high = 1;
    QList<double> at;
    QStringList labels;

    bool operator==(const AxisTicks &) const = default;
};

// The date axis for days `least` to `most` with at most about `ticks`
// intervals: the smallest round step that needs no more, from a tick at or
// before `least` to one at or after `most`. A lone day gets a day either
// side of it.
AxisTicks DateAxisTicks(double least, double most, int ticks);

// The text "2026-12-31" in the widest digits, for room on the axis.
QString widestDateLabel();

} // namespace kesto::platform
