// Looking back over the archive: readings, statistics and daily means of a
// range of days, control limits, targets and the readings outside a band.
#include "archive_fixture.h"

#include "archive.h"
#include "history.h"
#include "programstate.h"
#include "schema_p.h"

#include "analyser_records.h"
#include "database.h"
#include "file_bytes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Where gtest looks for it: beside the type.
void PrintTo(const ArchivedReading &r, std::ostream *out) {
    *out << r.day << " " << r.time << " " << r.tenths << " " << r.form << " #" << r.record
         << " from " << r.logFile << " download " << r.download << " at " << r.start;
}

namespace {

// Three days of readings, the first and last just outside the range
// 20261201 to 20261202 that the tests ask for:
//
//   day        whole bean   ground   none
//   20261130   90.0
//   20261201   50.0 52.0    60.0     40.0
//   20261202   54.0 56.0    62.0
//   20261203                10.0
class History : public ArchiveTest {
protected:
    // Each test starts from one archive holding the nine readings in the table above. If the base
    // fixture skipped or failed, this returns before writing or importing anything.
    void SetUp() override {
        ArchiveTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const auto day = [](const char *date,
                            std::vector<std::pair<const char *, const char *>> readings) {
            // The count header takes a three-digit, zero-padded count: four readings give "1004",
            // which becomes "004". This holds only for fewer than 1000 readings.
            std::string bytes = CountHeader(std::to_string(readings.size() + 1000).substr(1));
            int number = 0;
            for (const auto &[value, form] : readings) {
                ++number;
                // Record n is taken at 10:0n:00, so its archived time is 100n00, for example
                // 100300 for the third record. The single digit limits a day to nine readings.
                bytes += AnalyserRecord(number, value, form, date,
                                        "10:0" + std::to_string(number) + ":00");
            }
            return bytes;
        };
        // Each day is its own download in log.txt. 2026/11/30 is download 1, so the readings of
        // 20261201 belong to download 2.
        WriteWholeFile("log.txt", day("2026/11/30", {{"90.0", "Whole Bean"}}) +
                                      day("2026/12/01", {{"50.0", "Whole Bean"},
                                                         {"60.0", "Ground"},
                                                         {"52.0", "Whole Bean"},
                                                         {"40.0", "No_form"}}) +
                                      day("2026/12/02", {{"54.0", "Whole Bean"},
                                                         {"62.0", "Ground"},
                                                         {"56.0", "Whole Bean"}}) +
                                      day("2026/12/03", {{"10.0", "Ground"}}));
        ArchiveImport added{};
        ASSERT_EQ(ImportLogFile("log.txt", &added), 0) << Archive_problem;
        // The four downloads hold 1 + 4 + 3 + 1 = 9 readings, all new to an empty archive.
        ASSERT_EQ(added.added, 9);
    }
};
KESTO_ARCHIVE_BACKENDS(History);

TEST_P(History, ReadingsOfARangeComeInTheOrderTakenWithTheirSource) {
    std::vector<ArchivedReading> readings;
    ASSERT_EQ(ArchivedReadings(20261201, 20261201, readings), 0) << Archive_problem;
    // Download 2 begins after download 1's header (10 bytes) and record (64).
    const std::vector<ArchivedReading> expected = {
        {20261201, 100100, 500, 'W', 1, "log.txt", 2, 74},
        {20261201, 100200, 600, 'G', 2, "log.txt", 2, 74},
        {20261201, 100300, 520, 'W', 3, "log.txt", 2, 74},
        {20261201, 100400, 400, 'N', 4, "log.txt", 2, 74},
    };
    // Readings come in record order as taken, not grouped by form. "No_form" is archived as 'N',
    // and values are in tenths, so 50.0 is 500.
    EXPECT_EQ(readings, expected);
    // Both ends of the range are inclusive: 20261130 through 20261203 covers every download, 1 + 4
    // + 3 + 1.
    ASSERT_EQ(ArchivedReadings(20261130, 20261203, readings), 0) << Archive_problem;
    EXPECT_EQ(readings.size(), 9u);
    // A range with no readings succeeds and leaves the vector empty, even though it held nine from
    // the call before.
    ASSERT_EQ(ArchivedReadings(20261204, 20261231, readings), 0) << Archive_problem;
    EXPECT_TRUE(readings.empty());
}

TEST_P(History, StatisticsPerFormOfARange) {
    std::vector<FormStatistics> forms;
    ASSERT_EQ(ArchivedFormStatistics(20261201, 20261202, forms), 0) << Archive_problem;
    // Only three forms appear, because the 90.0 of 20261130 and the 10.0 ground reading of
    // 20261203 lie outside the range.
    ASSERT_EQ(forms.size(), 3u);
    const struct {
        char form;
        int count;
        double mean;
        double spread; // sample standard deviation
        int least;
        int most;
    } expected[] = {
        {'W', 4, 530, 25.819889, 500, 560}, // sqrt((30² + 10² + 10² + 30²) / 3)
        {'G', 2, 610, 14.142136, 600, 620},
        {'N', 1, 400, 0, 400, 400}, // one reading: no spread
    };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(expected[n].form);
        EXPECT_EQ(forms[n].form, expected[n].form);
        EXPECT_EQ(forms[n].count, expected[n].count);
        // The means are exact in tenths, so they are compared exactly. The spreads are irrational
        // and are compared within 1e-6. For ground, sqrt((10² + 10²) / 1) = 14.142136.
        EXPECT_DOUBLE_EQ(forms[n].meanTenths, expected[n].mean);
        EXPECT_NEAR(forms[n].spreadTenths, expected[n].spread, 1e-6);
        EXPECT_EQ(forms[n].leastTenths, expected[n].least);
        EXPECT_EQ(forms[n].mostTenths, expected[n].most);
    }
}

// Means are per day and per form, ordered by day and then W, G, N. 20261202 has no 'N' entry
// because no such reading was taken that day. Whole bean on 20261201 is (500 + 520) / 2 = 510.
TEST_P(History, DailyMeansPerForm) {
    std::vector<DailyMean> means;
    ASSERT_EQ(ArchivedDailyMeans(20261201, 20261202, means), 0) << Archive_problem;
    const struct {
        int day;
        char form;
        int count;
        double mean;
    } expected[] = {
        {20261201, 'W', 2, 510}, {20261201, 'G', 1, 600}, {20261201, 'N', 1, 400},
        {20261202, 'W', 2, 550}, {20261202, 'G', 1, 620},
    };
    ASSERT_EQ(means.size(), std::size(expected));
    for (std::size_t n = 0; n < means.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(means[n].day, expected[n].day);
        EXPECT_EQ(means[n].form, expected[n].form);
        EXPECT_EQ(means[n].count, expected[n].count);
        EXPECT_DOUBLE_EQ(means[n].meanTenths, expected[n].mean);
    }
}

// Mean ± 3 SD of the reference range; one reading sets no limits.
TEST_P(History, ControlLimitsComeFromAReferenceRange) {
    ControlLimits limits{};
    // A result of 1 means limits were set: 530 ± 77.459667 gives 452.540333 to 607.459667.
    EXPECT_EQ(ArchivedControlLimits('W', 20261201, 20261202, &limits), 1) << Archive_problem;
    EXPECT_EQ(limits.count, 4);
    EXPECT_DOUBLE_EQ(limits.centreTenths, 530);
    EXPECT_NEAR(limits.lowerTenths, 530 - 3 * 25.819889, 1e-5);
    EXPECT_NEAR(limits.upperTenths, 530 + 3 * 25.819889, 1e-5);

    // Too few readings returns 0 but still reports the count it found.
    EXPECT_EQ(ArchivedControlLimits('N', 20261201, 20261202, &limits), 0);
    EXPECT_EQ(limits.count, 1);
    EXPECT_EQ(ArchivedControlLimits('G', 20261204, 20261210, &limits), 0);
    EXPECT_EQ(limits.count, 0);
    // A form letter outside the known ones is refused as an argument error.
    EXPECT_EQ(ArchivedControlLimits('X', 20261201, 20261202, &limits), KESTO_ERR_ARG);
}

// Targets live in the archive: another run, or another program on the same
// server, judges by the same band.
TEST_P(History, TargetsAreKeptPerFormInTheArchive) {
    // The -1 values show whether the call writes the target. With no target stored, the call
    // returns 0.
    FormTarget target{-1, -1};
    EXPECT_EQ(GetFormTarget('W', &target), 0);
    ASSERT_EQ(SetFormTarget('W', 550, 30), 0) << Archive_problem;
    ASSERT_EQ(SetFormTarget('G', 600, 25), 0) << Archive_problem;
    // Setting a form's target again replaces the earlier one: 550 ± 30 becomes 530 ± 20.
    ASSERT_EQ(SetFormTarget('W', 530, 20), 0) << Archive_problem;
    // After closing, the reads below must reopen the archive, so the targets come from storage
    // rather than memory.
    CloseArchive();

    EXPECT_EQ(GetFormTarget('W', &target), 1) << Archive_problem;
    EXPECT_EQ(target.targetTenths, 530);
    EXPECT_EQ(target.toleranceTenths, 20);
    EXPECT_EQ(GetFormTarget('G', &target), 1);
    EXPECT_EQ(target.targetTenths, 600);
    EXPECT_EQ(GetFormTarget('N', &target), 0);

    BandCount count{};
    EXPECT_EQ(CountOutsideTarget('N', 20261201, 20261202, &count), 0) << "no target, no count";
    // The band is 510 to 550. Of 500, 520, 540 and 560, the readings 500 and 560 are outside,
    // giving 2 of 4.
    ASSERT_EQ(CountOutsideTarget('W', 20261201, 20261202, &count), 1) << Archive_problem;
    // Tenths print with one decimal: 530 becomes 53.0 and 20 becomes 2.0.
    EXPECT_EQ(BandText(count), "2 of 4 readings outside 53.0 \u00b1 2.0");

    EXPECT_EQ(SetFormTarget('X', 550, 30), KESTO_ERR_ARG);
    EXPECT_EQ(SetFormTarget('W', 550, -1), KESTO_ERR_ARG);
    EXPECT_EQ(GetFormTarget('W', &target), 1);
    // Neither refusal above touched the stored whole-bean target.
    EXPECT_EQ(target.targetTenths, 530) << "a refused target changes nothing";
}

using Band = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(Band);

// 150 whole-bean readings: 144 at 55.0, then 52.0 and 58.0, 51.9 and 58.1,
// 40.0 and 70.0. A reading on the band's edge is inside it.
TEST_P(Band, ReadingsOutsideAreCountedWithTheEdgesInside) {
    // Records 145 to 150 take these six values in order, through number - 145.
    const char *const others[] = {"52.0", "58.0", "51.9", "58.1", "40.0", "70.0"};
    std::string log = CountHeader("150");
    for (int number = 1; number <= 150; ++number)
        log += AnalyserRecord(number, number <= 144 ? "55.0" : others[number - 145], "Whole Bean",
                              "2026/12/06");
    WriteWholeFile("12-06-2026.txt", log);
    ArchiveImport added{};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &added), 0) << Archive_problem;

    const struct {
        FormTarget band;
        int outside;
        const char *text;
    } cases[] = {
        {{550, 30}, 4, "4 of 150 readings outside 55.0 \u00b1 3.0"},
        {{550, 31}, 2, "2 of 150 readings outside 55.0 \u00b1 3.1"},
        {{550, 29}, 6, "6 of 150 readings outside 55.0 \u00b1 2.9"},
        {{400, 0}, 149, "149 of 150 readings outside 40.0 \u00b1 0.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // With tolerance 30 the band is 520 to 580, so 52.0 and 58.0 sit on the edge and count
        // inside, leaving 4 outside. With 31, 51.9 and 58.1 come inside, leaving 2. With 29, the
        // edge readings fall out, giving 6. With 400 ± 0, only 40.0 is inside, so 149 are outside.
        BandCount count{-1, -1, {}};
        ASSERT_EQ(CountOutsideBand('W', 20261206, 20261206, c.band, &count), 0) << Archive_problem;
        EXPECT_EQ(count.outside, c.outside);
        EXPECT_EQ(count.total, 150);
        EXPECT_EQ(BandText(count), c.text);
    }
    BandCount none{-1, -1, {}};
    // No ground readings gives 0 of 0, and the call still succeeds.
    ASSERT_EQ(CountOutsideBand('G', 20261206, 20261206, {550, 30}, &none), 0);
    EXPECT_EQ(BandText(none), "0 of 0 readings outside 55.0 \u00b1 3.0");
    // Fields go outside, total, band. A total of 1 takes the singular "reading".
    EXPECT_EQ(BandText({0, 1, {550, 30}}), "0 of 1 reading outside 55.0 \u00b1 3.0");
}

using Migration = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(Migration);

// An archive the first version of the program made, readings and all, gains
// what later versions added when it is opened, and keeps its readings.
TEST_P(Migration, AnArchiveOfVersion1IsBroughtUpToDate) {
    // The database is opened directly, below the archive layer, so the archive has not yet seen
    // it.
    const int old = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0)
                               : OpenDatabase(KESTO_DB_SQLITE, location().c_str(), 0);
    ASSERT_GT(old, 0) << GetLastErrorText();
    // Only the first schema version is built.
    ASSERT_EQ(UpgradeSchema(old, kArchiveSchema, 1), 0) << GetLastErrorText();
    // The row uses version 1's columns, and one affected row is expected.
    ASSERT_EQ(ExecuteSql(old, "INSERT INTO readings (taken_day, taken_time, tenths, form,"
                              " record_no, log_file, download_no, download_start)"
                              " VALUES (20261206, 90503, 653, 'W', 1, '12-06-2026.txt', 1, 0)"),
              1)
        << GetLastErrorText();
    // Closing lets the archive's own open meet the version-1 schema.
    ASSERT_EQ(CloseDatabase(old), 0);

    // This first archive call opens the database. The schema version is checked right after it.
    ASSERT_EQ(SetFormTarget('W', 650, 30), 0) << Archive_problem;
    EXPECT_EQ(SchemaVersion(Archive_db), kArchiveSchemaVersion);
    std::vector<ArchivedReading> readings;
    ASSERT_EQ(ArchivedReadings(20261206, 20261206, readings), 0) << Archive_problem;
    EXPECT_EQ(readings, (std::vector<ArchivedReading>{
                            {20261206, 90503, 653, 'W', 1, "12-06-2026.txt", 1, 0}}));
    // The same reading, as the analyser sent it, is one the archive holds.
    WriteWholeFile("12-06-2026.txt", CountHeader("001") + AnalyserRecord(1, "65.3", "Whole Bean",
                                                                         "2026/12/06", "09:05:03"));
    ArchiveImport added{-1, -1};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &added), 0) << Archive_problem;
    // The record matches the inserted row in day, time 90503, tenths 653, form and number, so it
    // is held (1) rather than added (0).
    EXPECT_EQ(added, (ArchiveImport{0, 1}));
}

} // namespace
