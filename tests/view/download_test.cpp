// The view follows a download from the simulated analyser: the real buttons,
// the real timer and a pseudo-terminal.
#include "analyser_fixture.h"
#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

class Download : public AnalyserTest {
protected:
    void startDownload(const std::vector<std::string> &options) {
        std::vector<std::string> args = options;
        startAnalyser(7, args);
        connectTo(7);
        send("MEASURE");
    }

    static Row cells(int control, int row, const std::vector<int> &columns) {
        Row texts;
        for (int column : columns)
            texts.push_back(TableCellTextForTesting(mainPanel, control, row, column));
        return texts;
    }

    static int rows() { return TableRowCountForTesting(mainPanel, PANEL_RECORDS); }

    static int chartPoints() {
        int points = 0;
        for (const ChartSeriesContents &series : ChartContentsForTesting(mainPanel, PANEL_CHART))
            points += static_cast<int>(series.x.size());
        return points;
    }
};

TEST_F(Download, TheViewFollowsTheGrowingFile) {
    // Forms alternate W, G and the values 65.3, 55.5 follow them.
    startDownload({"--count", "20", "--values", "65.3,55.5"});
    // At 19200 baud a tick finds about 190 bytes, so 20 records of 64 bytes
    // or more arrive over several ticks, each followed by a read.
    std::vector<int> seenRows;
    bool chartKeptUp = true;
    const bool complete = RunEventsUntilForTesting(
        [&] {
            if (seenRows.empty() || seenRows.back() != rows())
                seenRows.push_back(rows());
            chartKeptUp = chartKeptUp && chartPoints() == rows();
            return rows() == 20 && !dimmed(PANEL_SAVE_DATA);
        },
        30000);
    ASSERT_TRUE(complete) << "rows: " << rows() << ", " << text(PANEL_MESSAGE);

    EXPECT_TRUE(std::is_sorted(seenRows.begin(), seenRows.end()))
        << testing::PrintToString(seenRows);
    EXPECT_TRUE(
        std::any_of(seenRows.begin(), seenRows.end(), [](int r) { return r > 0 && r < 20; }))
        << "the table filled while the records came: " << testing::PrintToString(seenRows);
    EXPECT_TRUE(chartKeptUp) << "the chart showed as many points as the table at every look";

    EXPECT_EQ(cells(PANEL_RECORDS, 20, {1, 4, 5}), (Row{"20", "55.5", "Ground"}));
    // Ten of each: no spread within a form. All twenty: mean 604 tenths,
    // each 49 tenths off it, 20 x 49^2 = 48020, / 19 = 2527.4, root 50.27.
    EXPECT_EQ(cells(PANEL_STATISTICS, 1, {1, 2, 3, 4, 5, 6}),
              (Row{"Whole Bean", "10", "65.3", "0.0", "65.3", "65.3"}));
    EXPECT_EQ(cells(PANEL_STATISTICS, 2, {1, 2, 3, 4, 5, 6}),
              (Row{"Ground", "10", "55.5", "0.0", "55.5", "55.5"}));
    EXPECT_EQ(cells(PANEL_STATISTICS, 3, {1, 2, 3, 4, 5, 6}),
              (Row{"All", "20", "60.4", "5.0", "55.5", "65.3"}));
    EXPECT_EQ(chartPoints(), 20);
}

} // namespace
