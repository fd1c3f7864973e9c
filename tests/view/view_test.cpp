// The measurement view through the real panel: a file read with the read
// button fills the records table, the chart and the statistics.
#include "program_fixture.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// One record as the analyser sends it, padded to the 64 bytes of one pass.
std::string record(int number, const char *time, const char *value, const char *form) {
    // The day of the date is the record number, so record 10 is dated 2021/03/10. snprintf cuts
    // anything past 79 characters.
    char line[80];
    std::snprintf(line, sizeof line, "NO%03d Date:2021/03/%02d Time:%s Colour on:%s %s", number,
                  number, time, value, form);
    std::string text = line;
    // resize both pads short lines and cuts long ones to 62, so with "\r\n" every record is
    // exactly 64 bytes.
    text.resize(62, ' ');
    return text + "\r\n";
}

class View : public ProgramTest {
protected:
    // Answers the file dialog with the file and 1 before pressing the read button, so the press
    // reads this file without waiting on an operator.
    void read(const std::string &bytes) {
        WriteWholeFile(folder_.file("sample.txt"), bytes);
        SetFileSelectAnswerForTesting(folder_.file("sample.txt"), 1);
        ASSERT_EQ(press(PANEL_READ_FILE), 0);
    }

    // Table rows and columns count from 1.
    static Row row(int control, int row, int columns) {
        Row cells;
        for (int column = 1; column <= columns; ++column)
            cells.push_back(TableCellTextForTesting(mainPanel, control, row, column));
        return cells;
    }

    static std::vector<Row> records() {
        std::vector<Row> rows;
        for (int r = 1; r <= TableRowCountForTesting(mainPanel, PANEL_RECORDS); ++r)
            rows.push_back(row(PANEL_RECORDS, r, 5));
        return rows;
    }

    // The statistics table has three rows, in this order: whole bean, ground and all.
    static std::vector<Row> statistics() {
        return {row(PANEL_STATISTICS, 1, 6), row(PANEL_STATISTICS, 2, 6),
                row(PANEL_STATISTICS, 3, 6)};
    }
};

// Records 1, 2, 4, 7 and 10 of ten: the empty slots between them must show
// nowhere.
const std::string kThreeWholeTwoGround =
    "Data:010\r\n" + record(1, "07:05:59", "65.3", "Whole Bean") +
    record(2, "07:06:30", "55.5", "Ground") + record(4, "08:00:00", "70.1", "Whole Bean") +
    record(7, "12:34:56", "58.0", "Ground") + record(10, "23:59:01", "68.0", "Whole Bean");

TEST_F(View, ShowsTheRecordsAsTheSheetShowsThem) {
    read(kThreeWholeTwoGround);
    const std::vector<Row> expected = {
        {"1", "2021-03-01", "07:05:59", "65.3", "Whole Bean"},
        {"2", "2021-03-02", "07:06:30", "55.5", "Ground"},
        {"4", "2021-03-04", "08:00:00", "70.1", "Whole Bean"},
        {"7", "2021-03-07", "12:34:56", "58.0", "Ground"},
        {"10", "2021-03-10", "23:59:01", "68.0", "Whole Bean"},
    };
    EXPECT_EQ(records(), expected);
}

TEST_F(View, StatisticsPerFormWithOneDecimal) {
    read(kThreeWholeTwoGround);
    // In tenths. Whole bean 653, 701, 680: mean 678; deviations -25, 23, 2,
    // squares 1158, / 2 = 579, root 24.06. Ground 555, 580: mean 567.5,
    // shown 56.8 (a half goes up); squares 2 x 156.25, / 1, root 17.68.
    // All: mean 3169 / 5 = 633.8; squares 368.64 + 4515.84 + 2134.44 +
    // 6209.44 + 2894.44 = 16122.8, / 4 = 4030.7, root 63.49.
    const std::vector<Row> expected = {
        {"Whole Bean", "3", "67.8", "2.4", "65.3", "70.1"},
        {"Ground", "2", "56.8", "1.8", "55.5", "58.0"},
        {"All", "5", "63.4", "6.3", "55.5", "70.1"},
    };
    EXPECT_EQ(statistics(), expected);
}

TEST_F(View, ChartsWholeBeanAndGroundAsTwoSeries) {
    read(kThreeWholeTwoGround);
    const std::vector<ChartSeriesContents> chart = ChartContentsForTesting(mainPanel, PANEL_CHART);
    ASSERT_EQ(chart.size(), 2u);
    EXPECT_EQ(chart[0].name, "Whole Bean");
    // x is the record number, not the row, so the empty slots 3, 5, 6, 8 and 9 leave gaps in x
    // rather than points.
    EXPECT_EQ(chart[0].x, (std::vector<double>{1, 4, 10}));
    EXPECT_EQ(chart[0].y, (std::vector<double>{65.3, 70.1, 68.0}));
    EXPECT_EQ(chart[1].name, "Ground");
    EXPECT_EQ(chart[1].x, (std::vector<double>{2, 7}));
    EXPECT_EQ(chart[1].y, (std::vector<double>{55.5, 58.0}));
}

TEST_F(View, ANewReadReplacesEverything) {
    read(kThreeWholeTwoGround);
    // "No_form" shows as "N/A". The hour that is no clock time comes back unpadded as "25:1:0",
    // while valid times keep two digits.
    read("Data:002\r\n" + record(1, "09:00:00", "40.0", "No_form") +
         record(2, "25:01:00", "42.5", "Whole Bean"));
    // Hour 25 is no clock time: the sheet keeps the text read, and so does the table.
    EXPECT_EQ(records(), (std::vector<Row>{{"1", "2021-03-01", "09:00:00", "40.0", "N/A"},
                                           {"2", "2021-03-02", "25:1:0", "42.5", "Whole Bean"}}));
    // One whole-bean record has no deviation; no ground record has nothing.
    EXPECT_EQ(statistics(), (std::vector<Row>{{"Whole Bean", "1", "42.5", "–", "42.5", "42.5"},
                                              {"Ground", "0", "–", "–", "–", "–"},
                                              {"All", "2", "41.3", "1.8", "40.0", "42.5"}}));
    // Only series with points are charted, so no ground series appears. The unread form is charted
    // last, after whole bean.
    const std::vector<ChartSeriesContents> chart = ChartContentsForTesting(mainPanel, PANEL_CHART);
    ASSERT_EQ(chart.size(), 2u);
    EXPECT_EQ(chart[0].name, "Whole Bean");
    EXPECT_EQ(chart[0].x, std::vector<double>{2});
    EXPECT_EQ(chart[1].name, "N/A");
    EXPECT_EQ(chart[1].x, std::vector<double>{1});

    // An empty file still clears everything: no rows, no series, and an "All" row with a count of
    // 0 and dashes.
    read("");
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 0);
    EXPECT_TRUE(ChartContentsForTesting(mainPanel, PANEL_CHART).empty());
    EXPECT_EQ(row(PANEL_STATISTICS, 3, 6), (Row{"All", "0", "–", "–", "–", "–"}));
}

TEST_F(View, RowsFollowRecordsThatChangeOrArriveInBetween) {
    // Mid-download the last record may be read only up to its time; later
    // reads complete it, and a record may fill a gap above others.
    std::string half = record(2, "07:06:30", "", "").substr(0, 37);
    half.resize(62, ' ');
    // The half record still gets its row, with a value of 0.0 and the form "N/A".
    read("Data:004\r\n" + record(1, "07:05:59", "65.3", "Whole Bean") + half + "\r\n");
    EXPECT_EQ(records(), (std::vector<Row>{{"1", "2021-03-01", "07:05:59", "65.3", "Whole Bean"},
                                           {"2", "2021-03-02", "07:06:30", "0.0", "N/A"}}));
    // This read changes record 1's value and skips record 3, so record 4 arrives below a gap that
    // the next read fills.
    read("Data:004\r\n" + record(1, "07:05:59", "66.0", "Whole Bean") +
         record(2, "07:06:30", "55.5", "Ground") + record(4, "07:08:00", "58.0", "Ground"));
    read("Data:004\r\n" + record(1, "07:05:59", "66.0", "Whole Bean") +
         record(2, "07:06:30", "55.5", "Ground") + record(3, "07:07:00", "70.0", "Whole Bean") +
         record(4, "07:08:00", "58.0", "Ground"));
    EXPECT_EQ(records(), (std::vector<Row>{{"1", "2021-03-01", "07:05:59", "66.0", "Whole Bean"},
                                           {"2", "2021-03-02", "07:06:30", "55.5", "Ground"},
                                           {"3", "2021-03-03", "07:07:00", "70.0", "Whole Bean"},
                                           {"4", "2021-03-04", "07:08:00", "58.0", "Ground"}}));
    // 660 + 555 + 700 + 580 = 2495, mean 623.75.
    EXPECT_EQ(row(PANEL_STATISTICS, 3, 3), (Row{"All", "4", "62.4"}));
    const std::vector<ChartSeriesContents> chart = ChartContentsForTesting(mainPanel, PANEL_CHART);
    ASSERT_EQ(chart.size(), 2u);
    EXPECT_EQ(chart[0].y, (std::vector<double>{66.0, 70.0}));
    EXPECT_EQ(chart[1].y, (std::vector<double>{55.5, 58.0}));
}

TEST_F(View, ChartAndTableCallsRefuseWhatTheyCannotDo) {
    const double x = 1;
    const double y = 2;
    // -1 is set so that a failing point count can be shown to leave the output untouched.
    int count = -1;
    struct Case {
        const char *what;
        int status;
        int expected;
    };
    // Each call runs as the array is built, in order, and only its status is kept. mainPanel + 100
    // is taken to be no panel.
    const Case cases[] = {
        {"rows on a chart", SetTableRowCount(mainPanel, PANEL_CHART, 1), KESTO_ERR_WRONG_KIND},
        {"a source on a button", SetTableCellSource(mainPanel, PANEL_SEND, nullptr),
         KESTO_ERR_WRONG_KIND},
        {"points on a table", PlotPoints(mainPanel, PANEL_RECORDS, &x, &y, 1, VAL_CROSS, 0, "x"),
         KESTO_ERR_WRONG_KIND},
        {"no such control", ClearGraph(mainPanel, 99), KESTO_ERR_BAD_CONTROL},
        {"no such panel", SetTableRowCount(mainPanel + 100, PANEL_RECORDS, 1),
         KESTO_ERR_BAD_HANDLE},
        {"negative rows", SetTableRowCount(mainPanel, PANEL_RECORDS, -1), KESTO_ERR_ARG},
        {"a negative count", PlotPoints(mainPanel, PANEL_CHART, &x, &y, -1, VAL_CROSS, 0, "x"),
         KESTO_ERR_ARG},
        {"no coordinates", PlotPoints(mainPanel, PANEL_CHART, &x, nullptr, 1, VAL_CROSS, 0, "x"),
         KESTO_ERR_ARG},
        {"points added to no series", ExtendPlot(mainPanel, PANEL_CHART, 1, 0, &x, &y, 1),
         KESTO_ERR_ARG},
        {"the points of no series", GetPlotPointCount(mainPanel, PANEL_CHART, 1, &count),
         KESTO_ERR_ARG},
        {"a table's points", GetPlotPointCount(mainPanel, PANEL_RECORDS, 1, &count),
         KESTO_ERR_WRONG_KIND},
        {"negative rows kept", SetTableRowCountKeeping(mainPanel, PANEL_RECORDS, 1, -1),
         KESTO_ERR_ARG},
        {"rows kept on a chart", SetTableRowCountKeeping(mainPanel, PANEL_CHART, 1, 0),
         KESTO_ERR_WRONG_KIND},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.status, c.expected) << c.what;
    // None of the refused calls may change anything: the count stays -1, the chart stays empty and
    // the table stays without rows.
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(ChartContentsForTesting(mainPanel, PANEL_CHART).empty());
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 0);
}

TEST_F(View, ThePanelFitsA1024By768Screen) {
    // Room is left for a title bar and a task bar.
    int width = 0;
    int height = 0;
    // The height limit of 700 leaves 68 of the screen's 768 pixels for the title bar and the task
    // bar.
    PanelMinimumSizeForTesting(mainPanel, &width, &height);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 1024);
    EXPECT_LE(height, 700);
}

} // namespace
