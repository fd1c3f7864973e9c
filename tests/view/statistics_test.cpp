// Which slots count as records, and the roast-colour statistics over them.
#include "statistics.h"

#include "program_fixture.h"
#include "programstate.h"
#include "recordscan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Stored {
    int slot;
    int tenths;
    char form;
};

void store(const std::vector<Stored> &records) {
    ResetProgramState();
    for (const Stored &r : records) {
        Year_file_ARRAY[r.slot] = 2021;
        T10CORVAN_file_ARRAY[r.slot] = r.tenths;
        Bean_file_ARRAY[r.slot] = r.form;
    }
}

struct Expected {
    int count;
    double mean, spread;
    int least, most;
};

void expectGroup(const ColourStatistics &s, const Expected &e) {
    EXPECT_EQ(s.count, e.count);
    EXPECT_NEAR(s.meanTenths, e.mean, 1e-9);
    EXPECT_NEAR(s.spreadTenths, e.spread, 1e-9);
    EXPECT_EQ(s.leastTenths, e.least);
    EXPECT_EQ(s.mostTenths, e.most);
}

TEST(FilledSlot, IsASlotWithAnyFieldStored) {
    int *const fields[] = {Year_file_ARRAY, Month_file_ARRAY, Day_file_ARRAY,      Hour_file_ARRAY,
                           Min_file_ARRAY,  Sec_file_ARRAY,   T10CORVAN_file_ARRAY};
    for (int *field : fields) {
        ResetProgramState();
        field[5] = 1;
        EXPECT_TRUE(SlotFilled(5));
        EXPECT_FALSE(SlotFilled(4));
        EXPECT_FALSE(SlotFilled(6));
    }
    ResetProgramState();
    Bean_file_ARRAY[kMaxRecords - 1] = 'N';
    EXPECT_TRUE(SlotFilled(kMaxRecords - 1));
    EXPECT_FALSE(SlotFilled(0));
}

TEST(ColourStatistics, PerFormAndForAll) {
    struct Case {
        const char *name;
        std::vector<Stored> records;
        Expected whole, ground, all;
    };
    // Worked by hand, in tenths. Whole bean 653, 701, 680: mean 2034 / 3 =
    // 678; deviations -25, 23, 2 square to 1158, / 2 = 579. Ground 555, 580:
    // mean 567.5, deviations of 12.5 square to 312.5. All five: mean 3169 / 5
    // = 633.8, squared deviations 368.64 + 4515.84 + 2134.44 + 6209.44 +
    // 2894.44 = 16122.8, / 4 = 4030.7.
    const std::vector<Stored> fiveRecords = {
        {0, 653, 'W'}, {1, 555, 'G'}, {3, 701, 'W'}, {6, 580, 'G'}, {9, 680, 'W'}};
    const Case cases[] = {
        {"no records", {}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"three whole bean, two ground, gaps between",
         fiveRecords,
         {3, 678, std::sqrt(579.0), 653, 701},
         {2, 567.5, std::sqrt(312.5), 555, 580},
         {5, 633.8, std::sqrt(4030.7), 555, 701}},
        {"one record has no deviation",
         {{199, 1200, 'G'}},
         {0, 0, 0, 0, 0},
         {1, 1200, 0, 1200, 1200},
         {1, 1200, 0, 1200, 1200}},
        {"form N and an unread form count only in all",
         {{0, 400, 'N'}, {1, 500, 0}, {2, 600, 'W'}},
         {1, 600, 0, 600, 600},
         {0, 0, 0, 0, 0},
         {3, 500, 100, 400, 600}},
        // 200 equal values of the largest size: a running double formula
        // leaves a tiny negative variance here and takes its square root.
        {"equal large values spread by exactly nothing",
         [] {
             std::vector<Stored> all;
             for (int n = 0; n < kMaxRecords; ++n)
                 all.push_back({n, 9999, 'W'});
             return all;
         }(),
         {200, 9999, 0, 9999, 9999},
         {0, 0, 0, 0, 0},
         {200, 9999, 0, 9999, 9999}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store(c.records);
        ColourStatistics s[kStatisticsGroups];
        ComputeColourStatistics(s);
        expectGroup(s[kWholeBeanRecords], c.whole);
        expectGroup(s[kGroundRecords], c.ground);
        expectGroup(s[kAllForms], c.all);
    }
}

TEST(ColourStatistics, ASlotWithoutAValueCountsAsZero) {
    // The series cannot tell a value of 0.0 from one not read; the rule puts
    // such a record everywhere, so the table, the chart and the statistics
    // never disagree about it.
    store({{0, 700, 'W'}});
    Hour_file_ARRAY[1] = 9; // record 2: only its time was read
    ColourStatistics s[kStatisticsGroups];
    ComputeColourStatistics(s);
    expectGroup(s[kAllForms], {2, 350, std::sqrt(245000.0), 0, 700});
}

} // namespace
