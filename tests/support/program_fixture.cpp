#include "program_fixture.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "globals.h"
#include "logfile.h"
#include "logwriter_p.h"
#include "receive.h"
#include "recordscan.h"
#include "series.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <cstring>
#include <unistd.h>

void ResetProgramState() {
    com_port = 0;
    Connected_flag = 0;
    open_status = 0;
    inputq = outputq = 0;
    std::memset(read_data, 0, sizeof read_data);
    std::memset(send_data, 0, sizeof send_data);
    Receive_Line = 0;
    New_file = 1;
    std::memset(Log_file_path, 0, sizeof Log_file_path);
    std::memset(TodayStr, 0, sizeof TodayStr);
    std::memset(read_Size_data, 0, sizeof read_Size_data);
    size_CNT = 0;
    std::memset(Read_file_path, 0, sizeof Read_file_path);
    ScanMeasurement(nullptr, 0);
    resetLogWriterForTesting();
    EXCEL_App = EXCEL_Workbooks = EXCEL_Workbook = EXCEL_Sheets = EXCEL_Worksheet = EXCEL_Range = 0;
}

void ProgramTest::SetUp() {
    static char name[] = "kesto-tests";
    static char *argv[] = {name, nullptr};
    ASSERT_EQ(InitCVIRTE(nullptr, argv, nullptr), 1);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previousFolder_ = here;
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    ResetProgramState();
    ClearClockForTesting();
    ClearOperatorMessageForTesting();
    ClearConfirmAnswerForTesting();
    SetSpreadsheetHandOffForTesting(false);
    mainPanel = LoadPanel(0, KESTO_PANEL_FILE, PANEL);
    ASSERT_GT(mainPanel, 0);
    DisplayPanel(mainPanel);
}

void ProgramTest::TearDown() {
    DiscardPanel(mainPanel);
    DetachMemorySerialDevices();
    ClearFileSelectAnswerForTesting();
    ClearClockForTesting();
    ASSERT_EQ(chdir(previousFolder_.c_str()), 0);
}

int ProgramTest::attribute(int control, int which) const {
    int value = -1;
    EXPECT_EQ(GetCtrlAttribute(mainPanel, control, which, &value), 0);
    return value;
}
bool ProgramTest::dimmed(int control) const {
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
