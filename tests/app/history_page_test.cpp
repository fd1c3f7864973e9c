// The History page through the real panel: what Read file… adds to the
// archive, targets and control limits marking readings on both pages, the
// days that follow the clock, the range's exports, a damaged archive set
// aside and rebuilt while the measurement goes on, and no archive made by
// looking.
#include "analyser_records.h"
#include "file_bytes.h"
#include "program_fixture.h"
#include "readback.h"

#include "archive.h"
#include "history.h"
#include "historypage.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kLog[] = "12-06-2026.txt";

// 150 whole-bean records of 2026-12-06 cycling through 51.9, 55.0, 58.1:
// against 55.0 ± 3.0, 50 lie below and 50 above.
std::string dayOfReadings() {
    const char *values[] = {"51.9", "55.0", "58.1"};
    std::string bytes = CountHeader("150");
    for (int n = 1; n <= 150; ++n)
        bytes += AnalyserRecord(n, values[(n - 1) % 3], "Whole Bean", "2026/12/06", "09:00:00");
    return bytes;
}

class HistoryPage : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetClockForTesting(2026, 12, 6, 12, 0, 0);
        WriteWholeFile(kLog, dayOfReadings());
        SetFileSelectAnswerForTesting(folder_.file(kLog), 1);
        SetCtrlVal(mainPanel, PANEL_HISTORY_FROM, "2026-12-01");
        SetCtrlVal(mainPanel, PANEL_HISTORY_TO, "2026-12-06");
        History_from = 20261201;
        History_to = 20261206;
        History_days_chosen = 1;
    }
    void TearDown() override {
        ClearFileSelectAnswerForTesting();
        ClearConfirmAnswerForTesting();
        ClearClockForTesting();
        ProgramTest::TearDown();
    }

    void typeInto(int control, const char *text) {
        ASSERT_EQ(SetCtrlVal(mainPanel, control, text), 0);
        ASSERT_EQ(PressEnterForTesting(mainPanel, control), 0);
    }

    std::string day(int control) {
        char shown[16] = {};
        EXPECT_EQ(GetCtrlVal(mainPanel, control, shown), 0);
        return shown;
    }

    int archived() {
        std::vector<ArchivedReading> readings;
        EXPECT_EQ(ArchivedReadings(20261201, 20261231, readings), 0) << Archive_problem;
        return static_cast<int>(readings.size());
    }
};

TEST_F(HistoryPage, ReadingALogFileArchivesEachReadingOnce) {
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(archived(), 150);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(archived(), 150) << "the same log read again adds nothing";
}

TEST_F(HistoryPage, ATargetMarksTheReadingsOutsideOnBothPages) {
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_TARGET_WHOLE, "55.0"), 0);
    typeInto(PANEL_TOLERANCE_WHOLE, "3.0");

    // The first line; the control limits of the days shown follow.
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE).substr(0, text(PANEL_HISTORY_MESSAGE).find('\n')),
              "Whole Bean: 100 of 150 readings outside 55.0 ± 3.0");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_STATISTICS, 1, 7), "100");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_READINGS, 1, 5), "below");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_READINGS, 2, 5), "");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_READINGS, 3, 5), "above");

    // The download on the measurement page is marked by the same band.
    EXPECT_EQ(text(PANEL_OUTSIDE_SUMMARY), "Whole Bean: 100 of 150 readings outside 55.0 ± 3.0");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 3, 6), "above");
    const auto series = ChartContentsForTesting(mainPanel, PANEL_CHART);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].name, "Outside target or limits");
    EXPECT_EQ(series[1].x.size(), 100u);

    // Both entries emptied: no target, nothing marked.
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_TARGET_WHOLE, ""), 0);
    typeInto(PANEL_TOLERANCE_WHOLE, "");
    EXPECT_EQ(text(PANEL_OUTSIDE_SUMMARY), "");
    EXPECT_EQ(ChartContentsForTesting(mainPanel, PANEL_CHART).size(), 1u);
}

TEST_F(HistoryPage, ATargetThatIsNoNumberIsRefusedAndTheOldOneKept) {
    ASSERT_EQ(SetFormTarget('W', 550, 30), 0);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    for (const char *typed : {"abc", "55.05", "-3", "1000", "5 5"}) {
        ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_TARGET_WHOLE, typed), 0);
        typeInto(PANEL_TOLERANCE_WHOLE, "3.0");
        EXPECT_NE(text(PANEL_HISTORY_MESSAGE).find("is no target"), std::string::npos) << typed;
        FormTarget kept{};
        ASSERT_EQ(GetFormTarget('W', &kept), 1);
        EXPECT_EQ(kept.targetTenths, 550) << typed;
    }
}

// A target typed for one form leaves the other's as the archive holds it,
// whatever that form's entries show (another program may have set it).
TEST_F(HistoryPage, ATargetTypedForOneFormLeavesTheOthers) {
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    ASSERT_EQ(SetFormTarget('W', 630, 25), 0);
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_TARGET_GROUND, "55.0"), 0);
    typeInto(PANEL_TOLERANCE_GROUND, "2.0");
    FormTarget whole{}, ground{};
    ASSERT_EQ(GetFormTarget('W', &whole), 1) << "the empty whole-bean entries took it away";
    EXPECT_EQ(whole.targetTenths, 630);
    ASSERT_EQ(GetFormTarget('G', &ground), 1);
    EXPECT_EQ(ground.targetTenths, 550);
    EXPECT_EQ(ground.toleranceTenths, 20);
}

TEST_F(HistoryPage, TheRangeIsSavedAsAWorkbookAndAsCsv) {
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    ASSERT_EQ(press(PANEL_EXPORT_HISTORY), 0);
    const std::string workbook = folder_.file("history 2026-12-01 to 2026-12-06.xls");
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE),
              "The 150 readings of 2026-12-01 to 2026-12-06 were saved as " + workbook + ".");
    const FreexlBook book = readWithFreexl(workbook);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.rows, 151u);
    EXPECT_EQ(book.cells.at({0, 2}).text, "Roasted Degree");
    EXPECT_EQ(book.cells.at({1, 0}).text, "2026-12-06");
    EXPECT_DOUBLE_EQ(book.cells.at({3, 2}).number, 58.1);
    EXPECT_EQ(book.cells.at({1, 4}).text, kLog);

    ASSERT_EQ(press(PANEL_EXPORT_HISTORY_CSV), 0);
    const std::string csv = ReadWholeFile(folder_.file("history 2026-12-01 to 2026-12-06.csv"));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2)),
              "Date,Time,Roasted Degree,Whole Bean/Ground,Log File,Download,Record\r\n"
              "2026-12-06,09:00:00,51.9,Whole Bean,12-06-2026.txt,1,1");

    // Saved again, the operator keeps the file.
    WriteWholeFile(folder_.file("history 2026-12-01 to 2026-12-06.csv"), "kept");
    SetConfirmAnswerForTesting(0);
    ASSERT_EQ(press(PANEL_EXPORT_HISTORY_CSV), 0);
    EXPECT_EQ(ReadWholeFile(folder_.file("history 2026-12-01 to 2026-12-06.csv")), "kept");
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE), "Nothing was saved.");
}

TEST_F(HistoryPage, ADamagedArchiveIsSetAsideAndRebuiltWhileMeasuringGoesOn) {
    CloseArchive();
    WriteWholeFile(folder_.file("kesto-archive.sqlite"), std::string(8192, 'x'));
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_NE(text(PANEL_HISTORY_MESSAGE).find("kesto-archive.sqlite.damaged-"), std::string::npos)
        << text(PANEL_HISTORY_MESSAGE);
    int setAside = 0;
    for (const auto &entry : fs::directory_iterator(folder_.path()))
        setAside += entry.path().filename().string().starts_with("kesto-archive.sqlite.damaged-");
    EXPECT_EQ(setAside, 1) << "the damaged file is kept, renamed";

    // The measurement is read and exported all the same.
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 150);
    SetConfirmAnswerForTesting(1);
    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    EXPECT_TRUE(fs::exists(folder_.file("12-06-2026.xls")));

    ASSERT_EQ(press(PANEL_REBUILD_ARCHIVE), 0);
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE),
              "The archive was rebuilt from 1 log file: 150 readings added, 0 already held.");
    EXPECT_EQ(archived(), 150);
    // The damage is over: the page no longer says the readings were not added.
    typeInto(PANEL_HISTORY_TO, "2026-12-06");
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE).find("damaged"), std::string::npos)
        << text(PANEL_HISTORY_MESSAGE);
}

// A log of four whole-bean readings: 50.0 and 53.0 on 2026-12-01 (mean
// 51.5, SD 2.12: control limits 45.14 to 57.86, shown as 45.1 to 57.9),
// then 57.9 and 58.0 on 2026-12-06.
std::string readingsAroundTheLimits() {
    std::string bytes = CountHeader("4");
    bytes += AnalyserRecord(1, "50.0", "Whole Bean", "2026/12/01", "09:00:00");
    bytes += AnalyserRecord(2, "53.0", "Whole Bean", "2026/12/01", "09:01:00");
    bytes += AnalyserRecord(3, "57.9", "Whole Bean", "2026/12/06", "09:02:00");
    bytes += AnalyserRecord(4, "58.0", "Whole Bean", "2026/12/06", "09:03:00");
    return bytes;
}

// The limits are judged as the operator reads them, and new readings judge
// the download on the measurement page at once, the History page unopened.
TEST_F(HistoryPage, ControlLimitsJudgeAsShownAndFollowNewReadings) {
    WriteWholeFile(kLog, readingsAroundTheLimits());
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_LIMITS_FROM, "2026-12-01"), 0);
    typeInto(PANEL_LIMITS_TO, "2026-12-01");
    EXPECT_FALSE(fs::exists(folder_.file("kesto-archive.sqlite"))) << "choosing made an archive";

    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 3, 6), "") << "57.9 is inside";
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 4, 6), "above");

    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE),
              "Whole Bean: control limits 45.1 to 57.9 (mean ± 3 SD of 2 readings); 1 of 4 "
              "readings outside them");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_READINGS, 3, 5), "");
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_HISTORY_READINGS, 4, 5), "above");
}

// Days the operator has not chosen are the last 30 up to today, and the
// reference of the control limits: both move on past midnight.
TEST_F(HistoryPage, DaysNotChosenFollowTheClock) {
    StartHistory();
    EXPECT_EQ(day(PANEL_HISTORY_FROM), "2026-11-07");
    SetClockForTesting(2026, 12, 7, 0, 0, 5);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    for (const int control : {PANEL_HISTORY_FROM, PANEL_LIMITS_FROM})
        EXPECT_EQ(day(control), "2026-11-08") << control;
    for (const int control : {PANEL_HISTORY_TO, PANEL_LIMITS_TO})
        EXPECT_EQ(day(control), "2026-12-07") << control;

    // Chosen, they stay.
    typeInto(PANEL_HISTORY_FROM, "2026-12-01");
    SetClockForTesting(2026, 12, 8, 0, 0, 5);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 0), 0);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    EXPECT_EQ(day(PANEL_HISTORY_FROM), "2026-12-01");
    EXPECT_EQ(day(PANEL_HISTORY_TO), "2026-12-07");
}

// Looking at the History page, or choosing another data folder, makes no
// archive; and the old folder's archive problem stays behind.
TEST_F(HistoryPage, LookingMakesNoArchiveAndAnotherFolderStartsClean) {
    char holder[300] = {};
    ASSERT_EQ(LockDataFolder(".", holder, sizeof holder), 0) << holder;
    WriteWholeFile(folder_.file("kesto-archive.sqlite"), std::string(8192, 'x'));
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    ASSERT_NE(text(PANEL_HISTORY_MESSAGE).find("damaged"), std::string::npos);

    const std::string other = folder_.file("other");
    fs::create_directories(other);
    SetFolderSelectAnswerForTesting(other, 1);
    ASSERT_EQ(press(PANEL_DATA_FOLDER_SET), 0);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    EXPECT_EQ(text(PANEL_HISTORY_MESSAGE), "The archive holds no readings of these days.");
    EXPECT_FALSE(fs::exists(other + "/kesto-archive.sqlite"));
}

} // namespace
