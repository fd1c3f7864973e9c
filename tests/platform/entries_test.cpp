// Date entries, text entries with a callback, and pages: what the program
// sets calls nothing back, what the operator does calls back once.
#include "panel.h"
#include "status.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Control ids on the test panel: kFrom is the date entry, kTarget a text entry, and kPages the
// page control.
enum { kPages = 1, kFrom = 2, kTarget = 3 };

// Counters the callbacks bump; SetUp zeroes them before each test, because they outlive it.
int turned = 0;
int edited = 0;
int lastEdited = 0;

int onTurned(int, int, int event, void *, int, int) {
    // The comparison adds 1 for a commit and 0 for any other event, so only commits are counted.
    turned += event == EVENT_COMMIT;
    return 0;
}

int onEdited(int, int control, int event, void *, int, int) {
    edited += event == EVENT_COMMIT;
    // Set on every event, not only on commits.
    lastEdited = control;
    return 0;
}

// The panel file names its callbacks; this table binds those names to the functions here.
const CallbackBinding kCallbacks[] = {{"TURNED", onTurned}, {"EDITED", onEdited}};

class Entries : public testing::Test {
protected:
    void SetUp() override {
        // Static, so that argv stays valid after SetUp returns.
        static char name[] = "platform_entries_test";
        static char *argv[] = {name, nullptr};
        ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
        turned = edited = lastEdited = 0;
        RegisterCallbacks(kCallbacks, static_cast<int>(std::size(kCallbacks)));
        panel_ = LoadPanel(0, KESTO_ENTRIES_PANEL_FILE, 1);
        ASSERT_GT(panel_, 0);
        DisplayPanel(panel_);
    }
    void TearDown() override { DiscardPanel(panel_); }

    std::string textOf(int control) const {
        // Zeroed, so the text read back is terminated and stays empty if the read fails.
        char text[64] = {};
        EXPECT_EQ(GetCtrlVal(panel_, control, text), 0);
        return text;
    }

    int panel_ = 0;
};

TEST_F(Entries, ADateEntryTakesAndGivesIsoDatesAndRefusesOthers) {
    ASSERT_EQ(SetCtrlVal(panel_, kFrom, "2026-12-06"), 0);
    EXPECT_EQ(textOf(kFrom), "2026-12-06");
    // In turn: a month of 13, a 30 February, another format, an empty text and trailing
    // characters; each is refused with KESTO_ERR_ARG and leaves the date as it was.
    for (const char *wrong : {"2026-13-01", "2026-02-30", "06.12.2026", "", "2026-12-06x"}) {
        EXPECT_EQ(SetCtrlVal(panel_, kFrom, wrong), KESTO_ERR_ARG) << wrong;
        EXPECT_EQ(textOf(kFrom), "2026-12-06") << "kept after " << wrong;
    }
    EXPECT_EQ(edited, 0) << "values set by the program call nothing back";
}

TEST_F(Entries, AnEntryCallsBackWhenTheOperatorFinishesAnEdit) {
    // The page is turned as the operator would turn it, before Enter is pressed in each entry.
    ASSERT_EQ(TurnPageForTesting(panel_, kPages, 1), 0);
    for (const int control : {kFrom, kTarget}) {
        const int before = edited;
        ASSERT_EQ(PressEnterForTesting(panel_, control), 0);
        // One Enter leads to exactly one commit callback, from the entry that was pressed.
        EXPECT_EQ(edited, before + 1) << control;
        EXPECT_EQ(lastEdited, control);
    }
}

TEST_F(Entries, APageTurnedByTheOperatorCallsBackOneSetByTheProgramDoesNot) {
    int page = -1;
    // Set by the program, the page changes but turned stays at 0.
    ASSERT_EQ(SetCtrlVal(panel_, kPages, 1), 0);
    ASSERT_EQ(GetCtrlVal(panel_, kPages, &page), 0);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(turned, 0);

    ASSERT_EQ(TurnPageForTesting(panel_, kPages, 0), 0);
    ASSERT_EQ(GetCtrlVal(panel_, kPages, &page), 0);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(TurnPageForTesting(panel_, kPages, 2), KESTO_ERR_WRONG_KIND);
}

} // namespace
