// The History page end to end: downloads from the simulated analyser on two
// days reach the archive as they complete, and the page shows both days'
// readings, their daily means and a form's target band.
#include "analyser_fixture.h"

#include "history.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"
#include "typedentry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class History : public AnalyserTest {
protected:
    // A download of `count` records taken on `day` (yyyy-mm-dd), from an
    // analyser of its own on `port`.
    void downloadOn(const std::string &day, int port, int count) {
        SetClockForTesting(std::stoi(day.substr(0, 4)), std::stoi(day.substr(5, 2)),
                           std::stoi(day.substr(8, 2)), 10, 0, 0);
        // At the line rate, in pieces of 7 bytes: the last record's end may
        // come a tick after the mark that completes the count.
        startAnalyser(port, {"--count", std::to_string(count), "--chunk", "7", "--start",
                             day + "T09:00:00", "--values", "52.0,58.0,61.5"});
        connectTo(port);
        ASSERT_EQ(Connected_flag, 1);
        send("MEASURE");
        ASSERT_TRUE(runUntil([this] { return !dimmed(PANEL_SAVE_DATA); }, 30000));
        // The line end of the last record, then a quiet tick.
        runUntil([] { return false; }, 400);
    }

    void typeInto(int control, const char *text) {
        ASSERT_EQ(SetCtrlVal(mainPanel, control, text), 0);
        ASSERT_EQ(PressEnterForTesting(mainPanel, control), 0);
    }
};

double serialOf(int year, int month, int day) {
    return static_cast<double>(kesto::platform::dateSerial(year, month, day));
}

TEST_F(History, TwoDaysOfDownloadsShowWithTheirMeansAndATargetBand) {
    downloadOn("2026-12-05", 7, 12);
    downloadOn("2026-12-06", 8, 9);

    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_HISTORY_FROM, "2026-12-01"), 0);
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_HISTORY_TO, "2026-12-06"), 0);
    ASSERT_EQ(TurnPageForTesting(mainPanel, PANEL_PAGES, 1), 0);
    typeInto(PANEL_HISTORY_FROM, "2026-12-01");
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_HISTORY_READINGS), 21);

    // Every reading a point on its own day; a daily-mean line per form.
    std::set<int> days;
    int points = 0;
    bool meanLine = false;
    for (const ChartSeriesContents &series :
         ChartContentsForTesting(mainPanel, PANEL_HISTORY_CHART)) {
        if (series.name.find("daily mean") != std::string::npos) {
            meanLine = true;
            continue;
        }
        for (const double x : series.x)
            days.insert(static_cast<int>(x));
        points += static_cast<int>(series.x.size());
    }
    EXPECT_EQ(points, 21);
    EXPECT_EQ(days, (std::set<int>{static_cast<int>(serialOf(2026, 12, 5)),
                                   static_cast<int>(serialOf(2026, 12, 6))}));
    EXPECT_TRUE(meanLine);

    // Every record of both downloads is in the archive, the last ones too.
    std::vector<ArchivedReading> readings;
    ASSERT_EQ(ArchivedReadings(20261201, 20261206, readings), 0) << Archive_problem;
    ASSERT_EQ(readings.size(), 21u);
    // Named by their log files as the folder shows them.
    EXPECT_EQ(readings.front().logFile, "12-05-2026.txt");
    EXPECT_EQ(readings.back().logFile, "12-06-2026.txt");

    // A target for whole beans: 52.0 and 61.5 lie outside 58.0 ± 3.0.
    int wholeBeans = 0;
    int outside = 0;
    for (const ArchivedReading &r : readings) {
        wholeBeans += r.form == 'W';
        outside += r.form == 'W' && r.tenths != 580;
    }
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_TARGET_WHOLE, "58.0"), 0);
    typeInto(PANEL_TOLERANCE_WHOLE, "3.0");
    EXPECT_NE(text(PANEL_HISTORY_MESSAGE)
                  .find("Whole Bean: " + std::to_string(outside) + " of " +
                        std::to_string(wholeBeans) + " readings outside 58.0 ± 3.0"),
              std::string::npos)
        << text(PANEL_HISTORY_MESSAGE);
    // One band among the levels; the control limits of the days shown are
    // lines.
    std::vector<ChartLevelContents> bands;
    for (const ChartLevelContents &level : ChartLevelsForTesting(mainPanel, PANEL_HISTORY_CHART))
        if (level.band)
            bands.push_back(level);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].name, "Whole Bean, target");
    EXPECT_DOUBLE_EQ(bands[0].low, 55.0);
    EXPECT_DOUBLE_EQ(bands[0].high, 61.0);
}

} // namespace
