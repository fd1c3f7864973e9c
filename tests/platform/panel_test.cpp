// The panel layer's guards on a panel of the tests' own, whose callbacks are
// bound here rather than to the program's: one callback at a time, and a
// table view that follows its row count. The view is looked at through Qt,
// as only a test of this layer may.
#include "clockfiles.h"
#include "panel.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <set>
#include <string>

namespace {

enum { kSlow = 1, kOther = 2, kTable = 3 };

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

} // namespace
