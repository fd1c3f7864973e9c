// Which names are the program's log files, and the day and run each names.
#include "logfile.h"

#include <gtest/gtest.h>

namespace {

// Valid names are MM-DD-YYYY, zero to three capital I's, then .txt in any case; the day comes back
// as YYYYMMDD and the run as the count of I's, so "01-02-2027III.txt" gives 20270102 and 3.
TEST(LogFileNames, NameTheirDayAndRun) {
    const struct {
        const char *name;
        bool log;
        int day;
        int run;
    } cases[] = {
        {"12-06-2026.txt", true, 20261206, 0},
        {"12-06-2026I.txt", true, 20261206, 1},
        {"01-02-2027III.txt", true, 20270102, 3},
        {"12-06-2026.TXT", true, 20261206, 0},
        {"12-06-2026IIII.txt", false, 0, 0},
        {"12-06-2026IJ.txt", false, 0, 0},
        {"12-06-2026", false, 0, 0},
        {"12-06-2026.xls", false, 0, 0},
        {"12-06-2026.txt.bak", false, 0, 0},
        {"2026-12-06.txt", false, 0, 0},
        {"12/06/2026.txt", false, 0, 0},
        {"1a-06-2026.txt", false, 0, 0},
        {"notes.txt", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at -1 shows whether the function writes both outputs.
        int day = -1;
        int run = -1;
        EXPECT_EQ(LogFileNameDay(c.name, &day, &run), c.log);
        if (c.log) {
            EXPECT_EQ(day, c.day);
            EXPECT_EQ(run, c.run);
        }
    }
    // A null name is refused even with null output pointers.
    EXPECT_FALSE(LogFileNameDay(nullptr, nullptr, nullptr));
}

} // namespace
