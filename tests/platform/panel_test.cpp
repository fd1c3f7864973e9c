// The panel layer's guards on a panel of the tests' own, whose callbacks are
// bound here rather than to the program's: one callback at a time, a table
// view that follows its row count, and a chart of readings over dates. The
// view is looked at through Qt, as only a test of this layer may.
#include "clockfiles.h"
#include "panel.h"
#include "testing.h"
#include "typedentry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

enum { kSlow = 1, kOther = 2, kTable = 3, kHistory = 5 };

// What the callbacks saw.
struct Seen {
    int ticks = 0;
    int otherRuns = 0;
    int ticksDuringSlow = -1;
    int otherRunsDuringSlow = -1;
    int ticksWhenSlowEnded = -1;
    std::set<int> askedRows; // by the table, for their texts
};
Seen seen;

int tick(int, int, int event, void *, int, int) {
    if (event == EVENT_TIMER_TICK)
        ++seen.ticks;
    return 0;
}

int other(int, int, int, void *, int, int) {
    ++seen.otherRuns;
    return 0;
}

// Waits six timer intervals, as the port scan's polls do, then has the
// other button pressed: neither may run a callback while this one runs.
int slow(int panel, int, int, void *, int, int) {
    const Seen before = seen;
    Delay(0.3);
    PressControlForTesting(panel, kOther);
    seen.ticksDuringSlow = seen.ticks - before.ticks;
    seen.otherRunsDuringSlow = seen.otherRuns - before.otherRuns;
    seen.ticksWhenSlowEnded = seen.ticks;
    return 0;
}

const char *cellText(int row, int column) {
    seen.askedRows.insert(row);
    static std::string text;
    text = std::to_string(row) + "." + std::to_string(column);
    return text.c_str();
}

const CallbackBinding kCallbacks[] = {{"SLOW", slow}, {"OTHER", other}, {"TICK", tick}};

class PanelTest : public testing::Test {
protected:
    void SetUp() override {
        static char name[] = "platform_panel_test";
        static char *argv[] = {name, nullptr};
        ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
        seen = Seen();
        RegisterCallbacks(kCallbacks, static_cast<int>(std::size(kCallbacks)));
        panel_ = LoadPanel(0, KESTO_TEST_PANEL_FILE, 1);
        ASSERT_GT(panel_, 0);
        DisplayPanel(panel_);
    }
    void TearDown() override { DiscardPanel(panel_); }

    int panel_ = 0;
};

TEST_F(PanelTest, NoCallbackRunsInsideAnotherAndDueTicksAreDropped) {
    // Outside a callback, the timer and the other button run theirs.
    ASSERT_TRUE(RunEventsUntilForTesting([] { return seen.ticks >= 2; }, 5000));
    ASSERT_EQ(PressControlForTesting(panel_, kOther), 0);
    ASSERT_EQ(seen.otherRuns, 1);

    ASSERT_EQ(PressControlForTesting(panel_, kSlow), 0);
    EXPECT_EQ(seen.ticksDuringSlow, 0) << "a tick ran during a Delay within a callback";
    EXPECT_EQ(seen.otherRunsDuringSlow, 0) << "a click ran within a callback";
    // The ticks that fell due meanwhile are dropped: none runs once the
    // callback has ended, and one turn of the event loop brings one at most.
    EXPECT_EQ(seen.ticks, seen.ticksWhenSlowEnded);
    RunEventsUntilForTesting([] { return false; }, 1);
    EXPECT_LE(seen.ticks - seen.ticksWhenSlowEnded, 1);
    EXPECT_TRUE(
        RunEventsUntilForTesting([] { return seen.ticks >= seen.ticksWhenSlowEnded + 2; }, 5000))
        << "the timer goes on";
}

// The table's view, as the operator sees it.
QTableView *tableView() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *view = window->findChild<QTableView *>("table"))
            return view;
    return nullptr;
}

// The view learns of every change of the row count from its model, which
// may not change its rows behind the view's back: the view shows exactly
// the rows the table has, and asks for their texts when it paints.
TEST_F(PanelTest, TheTableShowsTheRowsItIsGiven) {
    ASSERT_EQ(SetTableCellSource(panel_, kTable, cellText), 0);
    QTableView *view = tableView();
    ASSERT_NE(view, nullptr);
    for (int rows : {3, 5, 2, 0}) {
        SCOPED_TRACE(rows);
        ASSERT_EQ(SetTableRowCount(panel_, kTable, rows), 0);
        EXPECT_EQ(view->verticalHeader()->count(), rows);
        seen.askedRows.clear();
        ASSERT_TRUE(PaintPanelForTesting(panel_));
        std::set<int> shown;
        for (int row = 1; row <= rows; ++row)
            shown.insert(row);
        EXPECT_EQ(seen.askedRows, shown);
    }
}

// --- The chart of readings over dates ---------------------------------------

// The day serial of a date and time, as the chart's x.
double day(int year, int month, int dayOfMonth, double hours = 0) {
    return static_cast<double>(kesto::platform::dateSerial(year, month, dayOfMonth)) + hours / 24;
}

unsigned channel(unsigned rgb, int shift) {
    return rgb >> shift & 0xffu;
}

// Painted in a colour whose green stands well above its red (the band's and
// the line's colours here), where the chart's own parts are greys.
bool greenish(unsigned rgb) {
    return channel(rgb, 8) > channel(rgb, 16) + 20;
}

bool bluish(unsigned rgb) {
    return channel(rgb, 0) > channel(rgb, 16) + 40;
}

// Whether any pixel within `reach` of (x, y) passes `painted`.
bool paintedNear(const PictureForTesting &picture, int x, int y, int reach,
                 const std::function<bool(unsigned)> &painted) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (painted(picture.at(x + dx, y + dy)))
                return true;
    return false;
}

class HistoryChart : public PanelTest {
protected:
    void TearDown() override {
        ClearThemeForTesting();
        PanelTest::TearDown();
    }

    // The pixel of the point (x, y) at the chart's present size.
    struct Pixel {
        int x = 0, y = 0;
    };
    Pixel pixel(double x, double y) const {
        Pixel at;
        EXPECT_TRUE(ChartPixelForTesting(panel_, kHistory, x, y, &at.x, &at.y));
        return at;
    }
    struct Edges {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Edges frame() const {
        int edges[4] = {};
        EXPECT_TRUE(ChartFrameForTesting(panel_, kHistory, edges));
        return {edges[0], edges[1], edges[2], edges[3]};
    }
    int plot(const std::vector<double> &x, const std::vector<double> &y, int style, int colour,
             const char *name) {
        return PlotPoints(panel_, kHistory, x.data(), y.data(), static_cast<int>(x.size()), style,
                          colour, name);
    }
    // Two grey crosses that set the axes to days 1 to 3 of March 2026 and
    // roast colours 50 to 80, apart from what a test looks at.
    void plotCorners() {
        ASSERT_EQ(
            plot({day(2026, 3, 1), day(2026, 3, 3)}, {50, 80}, VAL_CROSS, 0x808080, "Corners"), 0);
    }
};

// Readings over a few days are labelled by day; over months, every other
// Monday (on a fortnightly grid that stays put as readings are added); over
// years, by months. A 600-pixel chart has room for five to seven labels.
TEST_F(HistoryChart, DateTicksFollowTheRange) {
    struct Case {
        const char *what;
        double first, last;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"3 days",
         day(2026, 3, 2, 8),
         day(2026, 3, 4, 17),
         {"2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05"}},
        {"2 months",
         day(2026, 1, 5, 9),
         day(2026, 3, 4, 16),
         {"2025-12-29", "2026-01-12", "2026-01-26", "2026-02-09", "2026-02-23", "2026-03-09"}},
        {"2 years",
         day(2024, 7, 1, 9),
         day(2026, 6, 20, 16),
         {"2024-07", "2025-01", "2025-07", "2026-01", "2026-07"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ClearGraph(panel_, kHistory), 0);
        ASSERT_EQ(plot({c.first, c.last}, {60, 65}, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole Bean"), 0);
        ASSERT_EQ(PaintChartForTesting(panel_, kHistory, 600, 300).width, 600);
        EXPECT_EQ(ChartTickLabelsForTesting(panel_, kHistory, true), c.labels);
        // The first and last readings lie within the frame, whose ends are
        // the first and last ticks.
        const Edges edges = frame();
        EXPECT_GE(pixel(c.first, 60).x, edges.left);
        EXPECT_LE(pixel(c.last, 65).x, edges.right);
    }
}

// A range of days fixed on the axis is what the frame spans, however few
// of its days hold readings; its ticks are those of the range that fall
// inside it, and a clear keeps it. Equal ends let the axis fit again.
TEST_F(HistoryChart, AFixedRangeOfDaysIsWhatTheAxisSpans) {
    // The data area lies a marker's radius inside the frame, so that a point
    // at an end is drawn whole.
    constexpr int kMarkerRoom = 6;
    const double from = day(2026, 11, 1), until = day(2026, 12, 1);
    ASSERT_EQ(SetChartXRange(panel_, kHistory, until, from), 0) << "either way round";
    ASSERT_EQ(ClearGraph(panel_, kHistory), 0);
    ASSERT_EQ(plot({day(2026, 11, 10, 9), day(2026, 11, 12, 9)}, {60, 65}, VAL_SOLID_CIRCLE,
                   0x6b3e26, "Whole Bean"),
              0);
    ASSERT_EQ(PaintChartForTesting(panel_, kHistory, 600, 300).width, 600);
    const Edges edges = frame();
    EXPECT_NEAR(pixel(from, 60).x, edges.left, kMarkerRoom);
    EXPECT_NEAR(pixel(until, 60).x, edges.right, kMarkerRoom);
    const std::vector<std::string> labels = ChartTickLabelsForTesting(panel_, kHistory, true);
    ASSERT_FALSE(labels.empty());
    EXPECT_GE(labels.front(), "2026-11-01");
    EXPECT_LE(labels.back(), "2026-12-01");

    ASSERT_EQ(SetChartXRange(panel_, kHistory, 0, 0), 0);
    EXPECT_EQ(ChartTickLabelsForTesting(panel_, kHistory, true).front(), "2026-11-10")
        << "fitted to the readings again";
    EXPECT_EQ(SetChartXRange(panel_, kHistory, from, std::nan("")), KESTO_ERR_ARG);
}

TEST_F(HistoryChart, ABandFillsBetweenItsValuesAcrossThePlotAndNowhereElse) {
    plotCorners();
    ASSERT_EQ(PlotBand(panel_, kHistory, 70, 60, 0x00a000, "Tolerance"), 0)
        << "the values may come either way round";
    const PictureForTesting picture = PaintChartForTesting(panel_, kHistory, 400, 300);
    ASSERT_EQ(picture.width, 400);
    const Edges edges = frame();
    const int top = pixel(0, 70).y;
    const int bottom = pixel(0, 60).y;
    ASSERT_LT(top + 10, bottom);
    // From the frame's top down (the legend's swatch lies above it).
    for (int y = edges.top; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const bool inside = y > top && y < bottom && x > edges.left && x < edges.right;
            const bool outside =
                y < top - 1 || y > bottom + 1 || x < edges.left - 1 || x > edges.right + 1;
            if (inside) {
                ASSERT_TRUE(greenish(picture.at(x, y))) << "unfilled at " << x << ", " << y;
            } else if (outside) {
                ASSERT_FALSE(greenish(picture.at(x, y))) << "filled at " << x << ", " << y;
            }
        }
    const Pixel corner = pixel(day(2026, 3, 1), 50);
    EXPECT_FALSE(greenish(picture.at(corner.x, corner.y))) << "the band lies under the points";
}

// Points given out of order are joined in the order of their days; a line
// has no markers.
TEST_F(HistoryChart, ALineJoinsItsPointsInTheOrderOfX) {
    const double d1 = day(2026, 3, 1), d2 = day(2026, 3, 2), d3 = day(2026, 3, 3);
    ASSERT_EQ(plot({d1, d3, d2}, {50, 50, 70}, VAL_CONNECTED_LINE, 0x0000c0, "Daily mean"), 0);
    const PictureForTesting picture = PaintChartForTesting(panel_, kHistory, 400, 300);
    ASSERT_EQ(picture.width, 400);
    for (double between : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(between);
        const Pixel rising = pixel(d1 + between, 50 + 20 * between);
        EXPECT_TRUE(paintedNear(picture, rising.x, rising.y, 1, bluish));
        const Pixel falling = pixel(d2 + between, 70 - 20 * between);
        EXPECT_TRUE(paintedNear(picture, falling.x, falling.y, 1, bluish));
    }
    const Pixel skipped = pixel(d2, 50);
    EXPECT_FALSE(paintedNear(picture, skipped.x, skipped.y, 2, bluish))
        << "joined in the order plotted, from the 1st to the 3rd";
    const Pixel first = pixel(d1, 50);
    EXPECT_FALSE(paintedNear(picture, first.x - 4, first.y, 1, bluish)) << "a marker";
}

// A line of far more points than pixel columns paints what the line through
// every point paints: here a level line with single spikes that fall
// inside the columns, never first or last in one.
TEST_F(HistoryChart, ADenseLineReachesEveryPeakOfItsPoints) {
    std::vector<double> x, y;
    for (int i = 0; i < 20000; ++i) {
        x.push_back(day(2026, 3, 1) + i / 10000.0);
        y.push_back(i % 37 == 18 ? 80 : 50);
    }
    ASSERT_EQ(plot(x, y, VAL_CONNECTED_LINE, 0x0000c0, "Readings"), 0);
    const PictureForTesting picture = PaintChartForTesting(panel_, kHistory, 400, 300);
    ASSERT_EQ(picture.width, 400);
    const int from = pixel(x.front(), 50).x + 2;
    const int to = pixel(x.back(), 50).x - 2;
    const int peak = pixel(0, 79).y;
    const int level = pixel(0, 50).y;
    const int below = pixel(0, 48).y;
    ASSERT_GT(to - from, 200);
    for (int column = from; column <= to; ++column) {
        EXPECT_TRUE(bluish(picture.at(column, peak))) << "column " << column;
        EXPECT_TRUE(bluish(picture.at(column, (peak + level) / 2))) << "column " << column;
        EXPECT_FALSE(bluish(picture.at(column, below))) << "column " << column;
    }
}

// Markers that fall on the same pixel are painted once: a series of the
// same 1,000 points given 50 times over paints the very same picture as the
// 1,000 once, where painting each marker would darken their antialiased
// edges with every copy.
TEST_F(HistoryChart, PointsGivenManyTimesOverPaintAsTheyDoOnce) {
    std::vector<double> x, y;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffffu; };
    for (int i = 0; i < 1000; ++i) {
        x.push_back(day(2026, 1, 1) + (next() % 9000) / 100.0);
        y.push_back(50 + (next() % 300) / 10.0);
    }
    ASSERT_EQ(plot(x, y, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole Bean"), 0);
    const PictureForTesting once = PaintChartForTesting(panel_, kHistory, 600, 400);

    std::vector<double> manyX, manyY;
    for (int copy = 0; copy < 50; ++copy) {
        manyX.insert(manyX.end(), x.begin(), x.end());
        manyY.insert(manyY.end(), y.begin(), y.end());
    }
    ASSERT_EQ(ClearGraph(panel_, kHistory), 0);
    ASSERT_EQ(plot(manyX, manyY, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole Bean"), 0);
    const PictureForTesting many = PaintChartForTesting(panel_, kHistory, 600, 400);
    ASSERT_EQ(many.pixels.size(), once.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < once.pixels.size(); ++i)
        differing += once.pixels[i] != many.pixels[i];
    EXPECT_EQ(differing, 0);

    // Antialiased edges, where copies would show, are there to compare.
    int edgeShades = 0;
    for (unsigned pixel : once.pixels)
        edgeShades += pixel != 0x6b3e26 && channel(pixel, 16) > channel(pixel, 0) + 30 &&
                      channel(pixel, 16) > 0x80;
    EXPECT_GT(edgeShades, 1000);
}

// The axes take in whatever is plotted: a point of another series, a band
// or a line beyond the points so far.
TEST_F(HistoryChart, WhatLiesBeyondThePointsExtendsTheAxes) {
    struct Case {
        const char *what;
        double x, y; // where the new series, band or line lies
        std::function<int(int panel)> plotIt;
    };
    const double later = day(2026, 3, 20);
    const Case cases[] = {
        {"a later, higher point", later, 95,
         [later](int panel) {
             const double x[] = {later}, y[] = {95};
             return PlotPoints(panel, kHistory, x, y, 1, VAL_SOLID_SQUARE, 0xe07b00, "Ground");
         }},
        {"a band below", day(2026, 3, 2), 30,
         [](int panel) { return PlotBand(panel, kHistory, 30, 35, 0x00a000, "Tolerance"); }},
        {"a line above", day(2026, 3, 2), 99,
         [](int panel) { return PlotHorizontalLine(panel, kHistory, 99, 0xc62828, "Limit"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ClearGraph(panel_, kHistory), 0);
        plotCorners();
        PaintChartForTesting(panel_, kHistory, 400, 300);
        Edges edges = frame();
        Pixel at = pixel(c.x, c.y);
        EXPECT_FALSE(at.x >= edges.left && at.x <= edges.right && at.y >= edges.top &&
                     at.y <= edges.bottom)
            << "outside the frame before";
        ASSERT_EQ(c.plotIt(panel_), 0);
        PaintChartForTesting(panel_, kHistory, 400, 300);
        edges = frame();
        at = pixel(c.x, c.y);
        EXPECT_GE(at.x, edges.left);
        EXPECT_LE(at.x, edges.right);
        EXPECT_GE(at.y, edges.top);
        EXPECT_LE(at.y, edges.bottom);
    }
    EXPECT_EQ(PlotBand(panel_, kHistory, 30, NAN, 0x00a000, "Tolerance"), KESTO_ERR_ARG);
    EXPECT_EQ(PlotHorizontalLine(panel_, kHistory, INFINITY, 0xc62828, "Limit"), KESTO_ERR_ARG);
}

TEST_F(HistoryChart, ClearGraphRemovesBandsAndLines) {
    plotCorners();
    ASSERT_EQ(PlotBand(panel_, kHistory, 60, 70, 0x00a000, "Tolerance"), 0);
    ASSERT_EQ(PlotHorizontalLine(panel_, kHistory, 75, 0x00a000, "Upper limit"), 0);
    auto greenPixels = [this] {
        const PictureForTesting picture = PaintChartForTesting(panel_, kHistory, 400, 300);
        int green = 0;
        for (unsigned pixel : picture.pixels)
            green += greenish(pixel);
        return green;
    };
    ASSERT_GT(greenPixels(), 1000);
    const std::string before = AccessibleDescriptionForTesting(panel_, kHistory);
    EXPECT_NE(before.find("Tolerance"), std::string::npos) << before;

    ASSERT_EQ(ClearGraph(panel_, kHistory), 0);
    plotCorners();
    EXPECT_EQ(greenPixels(), 0) << "no band, line or legend entry of them is left";
    EXPECT_EQ(AccessibleDescriptionForTesting(panel_, kHistory),
              "Roast colour of 2 readings: Corners 2");
}

// What a screen reader hears: the readings counted per series (the line's
// points are means, not readings), then the bands and lines by name.
TEST_F(HistoryChart, TheDescriptionCountsReadingsAndNamesLevels) {
    EXPECT_EQ(AccessibleDescriptionForTesting(panel_, kHistory), "No readings");
    const double d1 = day(2026, 3, 1), d2 = day(2026, 3, 2);
    ASSERT_EQ(plot({d1, d1, d2}, {60, 62, 61}, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole Bean"), 0);
    ASSERT_EQ(plot({d1 + 0.5, d2 + 0.5}, {61, 61}, VAL_CONNECTED_LINE, 0x6b3e26, "Mean"), 0);
    ASSERT_EQ(PlotBand(panel_, kHistory, 58, 64, 0x00a000, "Tolerance"), 0);
    ASSERT_EQ(PlotHorizontalLine(panel_, kHistory, 66, 0xc62828, ""), 0);
    EXPECT_EQ(AccessibleDescriptionForTesting(panel_, kHistory),
              "Roast colour of 3 readings: Whole Bean 3, Mean 2, Tolerance")
        << "a line without a name is not announced";
}

// On a dark theme a dark line and a dark limit are lightened as markers
// are, so that they stand out from the background.
TEST_F(HistoryChart, LinesStayVisibleOnADarkTheme) {
    const ThemeForTesting dark = DarkThemeForTesting();
    SetThemeForTesting(dark);
    const double d1 = day(2026, 3, 1), d3 = day(2026, 3, 3);
    ASSERT_EQ(plot({d1, d3}, {50, 80}, VAL_CONNECTED_LINE, 0x3e2723, "Mean"), 0);
    ASSERT_EQ(PlotHorizontalLine(panel_, kHistory, 70, 0x202020, "Limit"), 0);
    const PictureForTesting picture = PaintChartForTesting(panel_, kHistory, 400, 300);
    ASSERT_EQ(picture.width, 400);
    auto stands = [&dark](unsigned rgb) {
        auto lum = [](unsigned c) { return channel(c, 16) + channel(c, 8) + channel(c, 0); };
        return lum(rgb) > 3 * lum(dark.base);
    };
    const Pixel mean = pixel((d1 + d3) / 2, 65);
    EXPECT_TRUE(paintedNear(picture, mean.x, mean.y, 1, stands)) << "the line";
    const Pixel limit = pixel(d1, 70);
    int lit = 0;
    for (int x = limit.x; x < limit.x + 40; ++x)
        lit += paintedNear(picture, x, limit.y, 0, stands);
    EXPECT_GT(lit, 10) << "the dashes of the limit";
    EXPECT_LT(lit, 40) << "a dashed line has gaps";
}

// Adding to a line moves the segment to its last point: unlike markers,
// the whole chart is repainted.
TEST_F(HistoryChart, ALineThatGrowsIsRepaintedWhole) {
    const double d1 = day(2026, 3, 1), d2 = day(2026, 3, 2), d3 = day(2026, 3, 3);
    ASSERT_EQ(plot({d1, d3}, {50, 80}, VAL_CROSS, 0x808080, "Corners"), 0);
    ASSERT_EQ(plot({d1}, {60}, VAL_CONNECTED_LINE, 0x0000c0, "Mean"), 0);
    FlushRepaintsForTesting();
    ASSERT_EQ(WatchRepaintsForTesting(panel_, kHistory), 0);
    const double x[] = {d2}, y[] = {65};
    ASSERT_EQ(ExtendPlot(panel_, kHistory, 2, 1, x, y, 1), 0);
    FlushRepaintsForTesting();
    const RepaintedArea area = RepaintedAreaForTesting(panel_, kHistory);
    EXPECT_GT(area.whole, 0);
    EXPECT_EQ(area.repainted, area.whole);
}

} // namespace
