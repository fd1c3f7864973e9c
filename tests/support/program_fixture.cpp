/*
 * Gives every test the program as it is at load. SetUp initialises the runtime, moves into the
 * test's folder, points the configuration folder at config_, and resets program state and the
 * testing answers. Only then does it register callbacks and load the real panel. TearDown undoes
 * this and returns to the previous folder last. The helpers read control values and attributes
 * from mainPanel.
 */
#include "program_fixture.h"

#include "archive.h"
#include "callbacks.h"

#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <cstdlib>
#include <unistd.h>

void ProgramTest::SetUp() {
    static char name[] = "kesto-tests";
    static char *argv[] = {name, nullptr};
    ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previousFolder_ = here;
    // Relative paths such as log files and workbooks now land in folder_.
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    // What the program remembers stays within the test.
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    // State and testing answers are reset before callbacks are registered and the panel is loaded,
    // so loading sees clean state.
    ResetProgramState();
    ClearClockForTesting();
    ClearOperatorMessageForTesting();
    ClearConfirmAnswerForTesting();
    SetFolderOpenAnswerForTesting(true);
    SetSpreadsheetHandOffForTesting(false);
    RegisterProgramCallbacks();
    mainPanel = LoadPanel(0, KESTO_PANEL_FILE, PANEL);
    ASSERT_GT(mainPanel, 0);
    DisplayPanel(mainPanel);
}

void ProgramTest::TearDown() {
    DiscardPanel(mainPanel);
    // The archive lives in the test's folder, which goes with the test.
    CloseArchive();
    DetachMemorySerialDevices();
    ClearFileSelectAnswerForTesting();
    ClearFolderSelectAnswerForTesting();
    ClearClockForTesting();
    UnlockDataFolders();
    // Restored last, after everything that might use relative paths.
    ASSERT_EQ(chdir(previousFolder_.c_str()), 0);
}

// Returns -1 when the read fails, and EXPECT_EQ marks the test failed.
int ProgramTest::attribute(int control, int which) const {
    int value = -1;
    EXPECT_EQ(GetCtrlAttribute(mainPanel, control, which, &value), 0);
    return value;
}
bool ProgramTest::dimmed(int control) const {
    // Comparing with 1 turns a failed read (-1) into false.
    return attribute(control, ATTR_DIMMED) == 1;
}
bool ProgramTest::visible(int control) const {
    return attribute(control, ATTR_VISIBLE) == 1;
}

int ProgramTest::intValue(int control) const {
    int value = -1;
    EXPECT_EQ(GetCtrlVal(mainPanel, control, &value), 0);
    return value;
}

std::string ProgramTest::text(int control) const {
    return ControlTextForTesting(mainPanel, control);
}

int ProgramTest::press(int control) const {
    return PressControlForTesting(mainPanel, control);
}
