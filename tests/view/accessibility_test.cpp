// What a screen reader learns of the real panel: a name for every control
// that has no visible label, a chart that says what it shows, and a status
// line whose changes are announced.
#include "program_fixture.h"
#include "programstate.h"

#include "analyser_records.h"
#include "file_bytes.h"
#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Event = AccessibilityEventForTesting;

// Fixture over the real panel that records accessibility events during each test.
class Accessibility : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Watching starts after ProgramTest::SetUp and stops before its TearDown, so it covers
        // only the test body.
        WatchAccessibilityEventsForTesting();
    }
    void TearDown() override {
        StopWatchingAccessibilityEventsForTesting();
        ProgramTest::TearDown();
    }

    // Writes the bytes to sample.txt and sets the next file dialog to answer with that file. It
    // then presses the read button, which must return 0.
    void read(const std::string &bytes) {
        WriteWholeFile(folder_.file("sample.txt"), bytes);
        SetFileSelectAnswerForTesting(folder_.file("sample.txt"), 1);
        ASSERT_EQ(press(PANEL_READ_FILE), 0);
    }

    // How many times one kind of event appears in a recorded list.
    static long count(const std::vector<Event> &events, Event kind) {
        return std::count(events.begin(), events.end(), kind);
    }
};

TEST_F(Accessibility, ControlsWithoutAVisibleLabelAreNamed) {
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_CHART), "Roast colour chart");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_PROGRESS), "Records received");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_STATISTICS), "Statistics");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_RECORDS), "Records");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_RECEIVE),
              "Last received from the analyser");
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_DOWNLOAD), "Download");
    // These four controls must also carry some description, whatever its text.
    for (int described : {PANEL_PROGRESS, PANEL_STATISTICS, PANEL_RECORDS, PANEL_MESSAGE})
        EXPECT_FALSE(AccessibleDescriptionForTesting(mainPanel, described).empty())
            << "control " << described;
    EXPECT_TRUE(AccessibleRoleIsChartForTesting(mainPanel, PANEL_CHART));
    // A control that is not a chart must answer no, so a check that says yes for every control
    // fails.
    EXPECT_FALSE(AccessibleRoleIsChartForTesting(mainPanel, PANEL_RECORDS));
}

TEST_F(Accessibility, TheChartDescribesWhatItShowsAfterEachPlot) {
    EXPECT_EQ(AccessibleDescriptionForTesting(mainPanel, PANEL_CHART), "No records read");
    // Five records, three Whole Bean and two Ground, so the description must count each form.
    read(CountHeader("005") + AnalyserRecord(1, "65.3", "Whole Bean") +
         AnalyserRecord(2, "55.5", "Ground") + AnalyserRecord(3, "70.1", "Whole Bean") +
         AnalyserRecord(4, "58.0", "Ground") + AnalyserRecord(5, "68.0", "Whole Bean"));
    EXPECT_EQ(AccessibleDescriptionForTesting(mainPanel, PANEL_CHART),
              "Roast colour of 5 records: Whole Bean 3, Ground 2");
    // The check uses at-least rather than equal, so a read that updates the description more than
    // once still passes.
    EXPECT_GE(
        count(AccessibilityEventsForTesting(mainPanel, PANEL_CHART), Event::DescriptionChanged), 1);

    const double x[] = {6, 7};
    const double y[] = {60.0, 61.0};
    // Extending the plot by two points raises the description from 5 to 7 records, and both new
    // points are counted as Ground.
    ASSERT_EQ(ExtendPlot(mainPanel, PANEL_CHART, 2, 2, x, y, 2), 0);
    EXPECT_EQ(AccessibleDescriptionForTesting(mainPanel, PANEL_CHART),
              "Roast colour of 7 records: Whole Bean 3, Ground 4");
    // Clearing the graph brings back the text shown before any read.
    ASSERT_EQ(ClearGraph(mainPanel, PANEL_CHART), 0);
    EXPECT_EQ(AccessibleDescriptionForTesting(mainPanel, PANEL_CHART), "No records read");
}

// The status line's name is its text, so what is announced is the status.
TEST_F(Accessibility, AStatusChangeIsAnnouncedOnce) {
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_MESSAGE, "Connected to COM7"), 0);
    EXPECT_EQ(AccessibleNameForTesting(mainPanel, PANEL_MESSAGE), "Connected to COM7");
    std::vector<Event> events = AccessibilityEventsForTesting(mainPanel, PANEL_MESSAGE);
    EXPECT_EQ(count(events, Event::Alert), 1);

    // Watching again starts a fresh record, so only the events from the repeated value are seen.
    WatchAccessibilityEventsForTesting();
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_MESSAGE, "Connected to COM7"), 0);
    EXPECT_TRUE(AccessibilityEventsForTesting(mainPanel, PANEL_MESSAGE).empty())
        << "the same status again is not news";

    // An empty string differs from the previous status, so it raises exactly one alert.
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_MESSAGE, ""), 0);
    events = AccessibilityEventsForTesting(mainPanel, PANEL_MESSAGE);
    EXPECT_EQ(count(events, Event::Alert), 1) << "a status cleared is a change too";
}

TEST_F(Accessibility, OnlyControlsMarkedToAnnounceAlert) {
    // These controls also take new text, but they are not marked to announce, so neither may raise
    // an alert.
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_RECEIVED_COUNT, "12"), 0);
    ASSERT_EQ(SetCtrlVal(mainPanel, PANEL_FILE_INFO, "/tmp/sample.txt"), 0);
    EXPECT_EQ(count(AccessibilityEventsForTesting(mainPanel, PANEL_RECEIVED_COUNT), Event::Alert),
              0);
    EXPECT_EQ(count(AccessibilityEventsForTesting(mainPanel, PANEL_FILE_INFO), Event::Alert), 0);
}

} // namespace
