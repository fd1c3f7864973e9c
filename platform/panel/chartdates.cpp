// Round calendar steps for a date axis.
#include "chartdates_p.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace kesto::platform {
namespace {

// Day 0 of the spreadsheet's serials.
const QDate kEpoch(1899, 12, 30);
// Serials of 1900-01-01 and 9999-12-31, the dates a spreadsheet has: a
// value beyond them has no date to label (and would overflow the day
// count), so the axis stops there.
constexpr double kFirstSerial = 2;
constexpr double kLastSerial = 2958465;

enum class Unit { Day, Month, Year };

// A tick every `count` units, the count of units since the epoch of the
// unit a multiple of `count` once `origin` is taken off: weeks start on
// Mondays (serial 2, 1900-01-01, is one), months in January.
struct Step {
    Unit unit;
    long count;
    long origin = 0;
};

constexpr Step kSteps[] = {
    {Unit::Day, 1},   {Unit::Day, 2},   {Unit::Day, 7, 2}, {Unit::Day, 14, 2},
    {Unit::Month, 1}, {Unit::Month, 2}, {Unit::Month, 3},  {Unit::Month, 6},
};

long floorDiv(long a, long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The number of whole units from the epoch of the unit to the one that
// holds day `serial`: days, months since January of year 0, or years.
long unitsAt(long serial, Unit unit) {
    if (unit == Unit::Day)
        return serial;
    const QDate date = kEpoch.addDays(serial);
    return unit == Unit::Year ? date.year() : date.year() * 12L + date.month() - 1;
}

// The serial of the first day of unit `index`.
double startOf(long index, Unit unit) {
    if (unit == Unit::Day)
        return static_cast<double>(index);
    const QDate first = unit == Unit::Year
                            ? QDate(static_cast<int>(index), 1, 1)
                            : QDate(static_cast<int>(floorDiv(index, 12)),
                                    static_cast<int>(index - floorDiv(index, 12) * 12) + 1, 1);
    return static_cast<double>(kEpoch.daysTo(first));
}

QString labelOf(double serial, Unit unit) {
    const QDate date = kEpoch.addDays(static_cast<qint64>(serial));
    switch (unit) {
    case Unit::Day:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    case Unit::Month:
        return date.toString(QStringLiteral("yyyy-MM"));
    case Unit::Year:
        break;
    }
    return date.toString(QStringLiteral("yyyy"));
}

// The unit of the last tick of `step` at or before `least`.
long firstTick(const Step &step, double least) {
    const long units = unitsAt(static_cast<long>(std::floor(least)), step.unit);
    return floorDiv(units - step.origin, step.count) * step.count + step.origin;
}

// The unit of the first tick of `step` at or after `most`.
long lastTick(const Step &step, double most) {
    long units = unitsAt(static_cast<long>(std::floor(most)), step.unit);
    if (startOf(units, step.unit) < most)
        ++units;
    return floorDiv(units - step.origin + step.count - 1, step.count) * step.count + step.origin;
}

AxisTicks ticksOf(const Step &step, long first, long last) {
    AxisTicks axis;
    for (long index = first; index <= last; index += step.count) {
        axis.at.append(startOf(index, step.unit));
        axis.labels.append(labelOf(axis.at.last(), step.unit));
    }
    axis.low = axis.at.first();
    axis.high = axis.at.last();
    return axis;
}

// Steps of 1, 2 and 5 times a power of ten years, from one year up.
Step yearStep(int rank) {
    static constexpr long kFactors[] = {1, 2, 5};
    long count = kFactors[rank % 3];
    for (int power = 0; power < rank / 3; ++power)
        count *= 10;
    return {Unit::Year, count};
}

} // namespace

AxisTicks DateAxisTicks(double least, double most, int ticks) {
    if (most < least)
        std::swap(least, most);
    least = std::clamp(least, kFirstSerial + 1, kLastSerial - 1);
    most = std::clamp(most, kFirstSerial + 1, kLastSerial - 1);
    if (most - least <= 0) {
        least -= 1;
        most += 1;
    }
    const long wanted = std::max(ticks, 1);
    // Counted before any tick is made: a long range would make thousands of
    // day ticks only to throw them away.
    auto fits = [&](const Step &step, long *first, long *last) {
        *first = firstTick(step, least);
        *last = lastTick(step, most);
        return (*last - *first) / step.count <= wanted;
    };
    long first = 0;
    long last = 0;
    for (const Step &step : kSteps)
        if (fits(step, &first, &last))
            return ticksOf(step, first, last);
    // Years: a step of 1000 years spans the spreadsheet's dates in nine,
    // and keeps every tick a year from 1000 on (there is no year 0).
    for (int rank = 0;; ++rank) {
        const Step step = yearStep(rank);
        if (fits(step, &first, &last) || step.count >= 1000)
            return ticksOf(step, first, last);
    }
}

QString widestDateLabel() {
    return QStringLiteral("0000-00-00");
}

} // namespace kesto::platform
