#include "statistics.h"

#include "programstate.h"
#include "recordscan.h"

#include <cmath>
#include <cstdint>

namespace {

// Sums over whole tenths: with at most 200 values of at most 9999 the sum of
// squares stays far inside 64 bits, so the variance is exact before the one
// division instead of losing digits to cancellation.
struct Sums {
    std::int64_t count = 0, sum = 0, squares = 0;
    int least = 0, most = 0;

    void add(int value) {
        least = count == 0 || value < least ? value : least;
        most = count == 0 || value > most ? value : most;
        ++count;
        sum += value;
        squares += std::int64_t{value} * value;
    }

    ColourStatistics result() const {
        ColourStatistics s{static_cast<int>(count), 0, 0, least, most};
        if (count > 0)
            s.meanTenths = static_cast<double>(sum) / static_cast<double>(count);
        if (count > 1) {
            const std::int64_t scaled = count * squares - sum * sum; // n (n - 1) times the variance
            s.spreadTenths =
                std::sqrt(static_cast<double>(scaled) / static_cast<double>(count * (count - 1)));
        }
        return s;
    }
};

} // namespace

void ComputeColourStatistics(ColourStatistics (&statistics)[kStatisticsGroups]) {
    Sums sums[kStatisticsGroups];
    for (int n = 0; n < kMaxRecords; ++n) {
        if (!SlotFilled(n))
            continue;
        const int value = T10CORVAN_file_ARRAY[n];
        if (Bean_file_ARRAY[n] == 'W')
            sums[kWholeBeanRecords].add(value);
        else if (Bean_file_ARRAY[n] == 'G')
            sums[kGroundRecords].add(value);
        sums[kAllForms].add(value);
    }
    for (int group = 0; group < kStatisticsGroups; ++group)
        statistics[group] = sums[group].result();
}
