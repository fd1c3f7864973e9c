// The stream generator on its own: layout, calendar and faults, checked by
// the independent reading in stream_check.h.
#include "stream.h"
#include "stream_check.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// All other settings keep their defaults.
sim::StreamSettings settings(int count) {
    sim::StreamSettings s;
    s.count = count;
    return s;
}

// The value is in tenths: 653 gives "65.3", 0 gives "0.0" and 9999 gives "999.9".
std::string colourText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Every colour width (1 to 3 whole digits) with every form word, with and
// without a time field, and the widest record number.
TEST(StreamLayout, EveryValueFormAndFieldKeepsTheLayout) {
    // The whole parts 0, 6, 9, 65, 99, 100 and 999 cover one, two and three digits.
    const std::vector<int> values{0, 65, 99, 653, 999, 1000, 9999};
    const std::vector<sim::Form> forms{sim::Form::WholeBean, sim::Form::Ground, sim::Form::NoForm};
    struct Case {
        int count;
        std::set<int> missingTime;
    } cases[] = {{21, {}}, {21, {1, 5, 9, 13, 17, 21}}, {999, {999}}};
    for (const Case &c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        auto s = settings(c.count);
        s.valuesTenths = values;
        s.forms = forms;
        s.faults.missingTime = c.missingTime;
        CheckedStream got = CheckStream(sim::StreamGenerator(s).next().bytes);

        ASSERT_TRUE(got.problems.empty()) << Describe(got);
        EXPECT_EQ(got.announced, c.count);
        ASSERT_EQ(got.records.size(), static_cast<std::size_t>(c.count));
        // No garbage fault is set, so records must follow each other without gaps.
        EXPECT_EQ(got.gapBytes, 0u);
        const char *words[] = {"Whole Bean", "Ground", "No_form"};
        for (int i = 0; i < c.count; ++i) {
            const CheckedRecord &r = got.records[i];
            EXPECT_EQ(r.number, i + 1);
            // Record i takes value i % 7 and form i % 3.
            EXPECT_EQ(r.colour, colourText(values[i % values.size()]));
            EXPECT_EQ(r.form, words[i % 3]);
            EXPECT_EQ(r.time.empty(), c.missingTime.contains(i + 1)) << "record " << i + 1;
        }
    }
}

TEST(StreamLayout, HeaderAloneForAnEmptyRun) {
    EXPECT_EQ(sim::StreamGenerator(settings(0)).next().bytes, "Data:000\r\n");
}

TEST(StreamClock, DatesFollowTheCalendar) {
    struct Case {
        sys_seconds start;
        const char *firstDate;
        const char *secondDate;
    } cases[] = {
        {sys_days{2026y / 12 / 31} + 23h + 59min + 50s, "2026/12/31", "2027/01/01"},
        {sys_days{2028y / 2 / 28} + 23h + 59min + 50s, "2028/02/28", "2028/02/29"},
        {sys_days{2027y / 2 / 28} + 23h + 59min + 50s, "2027/02/28", "2027/03/01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firstDate);
        auto s = settings(2);
        s.start = c.start;
        CheckedStream got = CheckStream(sim::StreamGenerator(s).next().bytes);
        ASSERT_TRUE(got.problems.empty()) << Describe(got);
        ASSERT_EQ(got.records.size(), 2u);
        EXPECT_EQ(got.records[0].date, c.firstDate);
        EXPECT_EQ(got.records[0].time, "23:59:50");
        EXPECT_EQ(got.records[1].date, c.secondDate);
        // Samples are 20 to 90 seconds apart.
        EXPECT_GE(got.records[1].time, "00:00:10");
        EXPECT_LE(got.records[1].time, "00:01:20");
    }
}

TEST(StreamGenerator, NextStreamNumbersFromOneAndCarriesTheClockOn) {
    auto s = settings(3);
    s.start = sys_days{2026y / 12 / 6} + 9h;
    sim::StreamGenerator generator(s);
    CheckedStream first = CheckStream(generator.next().bytes);
    CheckedStream second = CheckStream(generator.next().bytes);
    ASSERT_EQ(first.records.size(), 3u);
    ASSERT_EQ(second.records.size(), 3u);
    // Each stream from the same generator numbers its records from 1 again.
    EXPECT_EQ(second.records[0].number, 1);
    // Starting at 09:00, three samples stay well before midnight, so a string comparison orders
    // the two times.
    EXPECT_GT(second.records[0].time, first.records[2].time);
}

TEST(StreamGenerator, SeedAloneDecidesTheBytes) {
    auto s = settings(50);
    s.faults.garbage = true;
    auto other = s;
    other.seed = 2;
    std::string bytes = sim::StreamGenerator(s).next().bytes;
    // Equal settings, garbage included, give identical bytes, and only the changed seed gives
    // different ones.
    EXPECT_EQ(sim::StreamGenerator(s).next().bytes, bytes);
    EXPECT_NE(sim::StreamGenerator(other).next().bytes, bytes);
}

TEST(StreamFaults, RecordsSentAndHowTheStreamEnds) {
    struct Case {
        std::vector<const char *> faults; // as given to --fault
        int count;
        std::size_t records;
        sim::StreamEnd end;
    } cases[] = {
        {{}, 5, 5, sim::StreamEnd::Complete},
        {{"stop-after:2"}, 5, 2, sim::StreamEnd::Complete},
        {{"stop-after:9"}, 5, 5, sim::StreamEnd::Complete},
        {{"hangup-after:3"}, 5, 3, sim::StreamEnd::HangUp},
        {{"hangup-after:0"}, 5, 0, sim::StreamEnd::HangUp},
        {{"extra-marks:2"}, 3, 5, sim::StreamEnd::Complete},
        {{"extra-marks:4", "stop-after:6"}, 3, 6, sim::StreamEnd::Complete},
    };
    for (const Case &c : cases) {
        auto s = settings(c.count);
        std::string names;
        for (const char *fault : c.faults) {
            std::string error;
            ASSERT_TRUE(sim::parseFault(fault, s.faults, error)) << error;
            names += std::string(fault) + " ";
        }
        SCOPED_TRACE(names);
        sim::Stream stream = sim::StreamGenerator(s).next();
        CheckedStream got = CheckStream(stream.bytes);
        // CheckStream never compares records with the announced count, so these cases still report
        // no problem.
        EXPECT_TRUE(got.problems.empty()) << Describe(got);
        EXPECT_EQ(got.announced, c.count);
        EXPECT_EQ(got.records.size(), c.records);
        EXPECT_EQ(stream.end, c.end);
    }
}

// Noise goes between records and never forms a record mark, so the records
// still read whole.
TEST(StreamFaults, GarbageLiesBetweenRecordsOnly) {
    auto s = settings(40);
    s.faults.garbage = true;
    sim::Stream stream = sim::StreamGenerator(s).next();
    CheckedStream got = CheckStream(stream.bytes);
    ASSERT_TRUE(got.problems.empty()) << Describe(got);
    EXPECT_EQ(got.records.size(), 40u);
    // 40 records leave 39 places between them, and the test expects at least that many gap bytes.
    EXPECT_GE(got.gapBytes, 39u);
    // The 10-byte header is followed directly by the first record, with no garbage before it.
    EXPECT_EQ(stream.bytes.substr(10, 5), "NO001");
    // The stream ends on the 64-byte last record, so no garbage follows it.
    EXPECT_EQ(stream.bytes.substr(stream.bytes.size() - 64, 5), "NO040");
}

} // namespace
