// The view follows a download that grows from read to read: what it shows
// after adding to the table and the chart must be what a fresh read of the
// same bytes shows, anything but growth must rebuild, and growth must
// repaint only what it added.
#include "analyser_records.h"
#include "measurementview.h"
#include "program_fixture.h"
#include "programstate.h"
#include "reader.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Row = std::vector<std::string>;
using Series = std::tuple<std::string, std::vector<double>, std::vector<double>>;

// Everything the view shows of the series.
struct Shown {
    std::vector<Row> records;
    std::vector<Row> statistics;
    std::vector<Series> chart;

    bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &shown, std::ostream *out) {
    *out << testing::PrintToString(shown.records) << " / "
         << testing::PrintToString(shown.statistics) << " / "
         << testing::PrintToString(shown.chart);
}

// Records 1 to `count` of a download announcing `announced`: forms cycle
// whole bean, ground, whole bean, none; values stay between 55.0 and 69.0.
std::string download(int count, const std::string &announced = "020") {
    const char *forms[] = {"Whole Bean", "Ground", "Whole Bean", "No_form"};
    std::string bytes = CountHeader(announced);
    for (int n = 1; n <= count; ++n)
        bytes += AnalyserRecord(n, std::to_string(55 + (n * 7) % 15) + ".0", forms[(n - 1) % 4]);
    return bytes;
}

class Growth : public ProgramTest {
protected:
    // Reads `bytes` as the file `name` and shows them, as a tick does.
    void show(const std::string &name, const std::string &bytes) {
        WriteWholeFile(folder_.file(name), bytes);
        char path[kPathSize] = {};
        std::strncpy(path, folder_.file(name).c_str(), kPathSize - 1);
        ReadFileAndPlot(path);
        RefreshMeasurementView();
    }

    static std::vector<Row> rows(int control, int count, int columns) {
        std::vector<Row> all;
        for (int r = 1; r <= count; ++r) {
            Row cells;
            for (int column = 1; column <= columns; ++column)
                cells.push_back(TableCellTextForTesting(mainPanel, control, r, column));
            all.push_back(cells);
        }
        return all;
    }

    static Shown shown() {
        Shown now{rows(PANEL_RECORDS, TableRowCountForTesting(mainPanel, PANEL_RECORDS), 5),
                  rows(PANEL_STATISTICS, TableRowCountForTesting(mainPanel, PANEL_STATISTICS), 6),
                  {}};
        for (const ChartSeriesContents &one : ChartContentsForTesting(mainPanel, PANEL_CHART))
            now.chart.emplace_back(one.name, one.x, one.y);
        return now;
    }

    // What a fresh read of `bytes` shows: another file is always rebuilt.
    Shown fresh(const std::string &bytes) {
        static int reads = 0;
        show("fresh" + std::to_string(++reads) + ".txt", bytes);
        return shown();
    }
};

TEST_F(Growth, AGrowingDownloadShowsWhatAFreshReadShows) {
    // Records 1 to `whole`, then the first `cut` bytes of the next one in a
    // pass of its own, as the reader meets a record the analyser had not
    // finished: its row is short of its value or form until a later read
    // completes it. A record of the form "N" is charted apart.
    struct Step {
        int whole;
        std::size_t cut;
    };
    const Step steps[] = {
        {1, 40}, // record 2 up to its time: no value, no form yet
        {2, 0},  // record 2 complete: the point moves to another series
        {3, 48}, // record 4 halfway through its value
        {4, 0},  // ... then complete: a new value in the same series
        {6, 0},  // two records at once
        {6, 30}, // a date alone
        {6, 30}, // a tick with nothing new
        {9, 0},  {12, 0},
    };
    auto bytes = [](const Step &step) {
        std::string partial = AnalyserRecord(step.whole + 1).substr(0, step.cut);
        partial.resize(62, ' ');
        return download(step.whole) + (step.cut > 0 ? partial + "\r\n" : "");
    };
    show("log.txt", download(1));
    ASSERT_EQ(WatchTableChangesForTesting(mainPanel, PANEL_RECORDS), 0);
    std::vector<Shown> grown;
    for (const Step &step : steps) {
        show("log.txt", bytes(step));
        grown.push_back(shown());
    }
    const TableChanges changes = TableChangesForTesting(mainPanel, PANEL_RECORDS);
    EXPECT_EQ(changes.resets, 0);
    EXPECT_EQ(changes.removed, 0);
    EXPECT_EQ(changes.inserted, 11) << "rows 2 to 12 were added, once each";
    EXPECT_EQ(changes.changed, 3) << "rows 2, 4 and 7, each completed once, were asked again";

    for (std::size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(grown[i], fresh(bytes(steps[i])))
            << "after " << steps[i].whole << " records and " << steps[i].cut << " bytes";
}

TEST_F(Growth, AnythingButGrowthRebuilds) {
    struct Case {
        const char *what;
        const char *file;
        std::string bytes;
        int download; // the download chosen after the read; 0 leaves the reader's
        bool rebuilds;
    };
    std::string changedEarlier = download(7);
    changedEarlier.replace(changedEarlier.find("Colour on:") + 10, 4, "99.9");
    const Case cases[] = {
        {"one record more", "log.txt", download(7), 0, false},
        {"another file", "other.txt", download(7), 0, true},
        {"another download of the file", "log.txt", download(7), 2, true},
        {"another count announced", "log.txt", download(7, "030"), 0, true},
        {"fewer rows", "log.txt", download(4), 0, true},
        {"an earlier row changed", "log.txt", changedEarlier, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        show("log.txt", download(6));
        ASSERT_EQ(WatchTableChangesForTesting(mainPanel, PANEL_RECORDS), 0);
        WriteWholeFile(folder_.file(c.file), c.bytes);
        char path[kPathSize] = {};
        std::strncpy(path, folder_.file(c.file).c_str(), kPathSize - 1);
        ReadFileAndPlot(path);
        if (c.download != 0)
            Read_download = c.download;
        RefreshMeasurementView();
        const Shown after = shown();
        const TableChanges changes = TableChangesForTesting(mainPanel, PANEL_RECORDS);
        const int rows = static_cast<int>(after.records.size());
        EXPECT_EQ(changes.changed, c.rebuilds ? std::min(rows, 6) : 0);
        EXPECT_EQ(after, fresh(c.bytes)) << "no point or row of the first read stays";
    }
}

TEST_F(Growth, NewPointsRepaintOnlyTheirMarkersWhileTheAxesStay) {
    // 28 records: more than the table shows at once, and the record axis
    // runs in steps of 5 or 10 to 30, so a 29th record fits it; its value
    // lies within the others'.
    show("log.txt", download(28));
    FlushRepaintsForTesting();
    for (int control : {PANEL_CHART, PANEL_RECORDS})
        ASSERT_EQ(WatchRepaintsForTesting(mainPanel, control), 0);
    show("log.txt", download(29));
    EXPECT_GT(FlushRepaintsForTesting(), 0);
    const RepaintedArea chart = RepaintedAreaForTesting(mainPanel, PANEL_CHART);
    EXPECT_GT(chart.repainted, 0);
    EXPECT_LT(chart.repainted * 20, chart.whole) << "a marker is far less than a twentieth";
    const RepaintedArea below = RepaintedAreaForTesting(mainPanel, PANEL_RECORDS);
    EXPECT_EQ(below.repainted, 0) << "the row added is below those in view";

    // A value off the colour axis rescales it: everything moves.
    WatchRepaintsForTesting(mainPanel, PANEL_CHART);
    std::string offScale = download(29);
    offScale += AnalyserRecord(30, "95.0", "Ground");
    show("log.txt", offScale);
    FlushRepaintsForTesting();
    const RepaintedArea rescaled = RepaintedAreaForTesting(mainPanel, PANEL_CHART);
    EXPECT_EQ(rescaled.repainted, rescaled.whole);
}

// The chart calls on their own: a series keeps the points asked for and
// takes the new ones after them, and says how many it holds.
TEST_F(Growth, ExtendPlotKeepsAHeadAndReplacesTheTail) {
    const double x[] = {1, 2, 3};
    const double y[] = {50, 60, 70};
    const double moreX[] = {4, 5};
    const double moreY[] = {65, 55};
    ASSERT_EQ(PlotPoints(mainPanel, PANEL_CHART, x, y, 3, VAL_CROSS, 0x808080, "a"), 0);
    ASSERT_EQ(PlotPoints(mainPanel, PANEL_CHART, x, y, 1, VAL_SOLID_SQUARE, 0xe07b00, "b"), 0);
    ASSERT_EQ(ExtendPlot(mainPanel, PANEL_CHART, 1, 2, moreX, moreY, 2), 0);
    int points = 0;
    ASSERT_EQ(GetPlotPointCount(mainPanel, PANEL_CHART, 1, &points), 0);
    EXPECT_EQ(points, 4);
    ASSERT_EQ(GetPlotPointCount(mainPanel, PANEL_CHART, 2, &points), 0);
    EXPECT_EQ(points, 1);
    const std::vector<ChartSeriesContents> chart = ChartContentsForTesting(mainPanel, PANEL_CHART);
    ASSERT_EQ(chart.size(), 2u);
    EXPECT_EQ(chart[0].name, "a");
    EXPECT_EQ(chart[0].x, (std::vector<double>{1, 2, 4, 5}));
    EXPECT_EQ(chart[0].y, (std::vector<double>{50, 60, 65, 55}));
    EXPECT_EQ(chart[1].x, std::vector<double>{1});
    EXPECT_EQ(ExtendPlot(mainPanel, PANEL_CHART, 2, 2, moreX, moreY, 1), KESTO_ERR_ARG)
        << "a series cannot keep more points than it has";
    EXPECT_EQ(ExtendPlot(mainPanel, PANEL_CHART, 3, 0, moreX, moreY, 1), KESTO_ERR_ARG);
}

TEST_F(Growth, RowsAddedInViewRepaintFromTheFirstOfThemDown) {
    show("log.txt", download(4));
    FlushRepaintsForTesting();
    ASSERT_EQ(WatchRepaintsForTesting(mainPanel, PANEL_RECORDS), 0);
    show("log.txt", download(6));
    FlushRepaintsForTesting();
    const RepaintedArea table = RepaintedAreaForTesting(mainPanel, PANEL_RECORDS);
    EXPECT_GT(table.repainted, 0);
    EXPECT_LT(table.repainted, table.whole) << "rows 1 to 4 stay as they were painted";

    // Rows that go take the rest with them: the whole table is repainted.
    WatchRepaintsForTesting(mainPanel, PANEL_RECORDS);
    show("log.txt", download(5));
    FlushRepaintsForTesting();
    const RepaintedArea shorter = RepaintedAreaForTesting(mainPanel, PANEL_RECORDS);
    EXPECT_EQ(shorter.repainted, shorter.whole);
}

} // namespace
