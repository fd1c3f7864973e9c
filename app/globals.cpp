/*
 * Defines the program-wide variables with their values at load, and a reset that returns these and
 * the state other parts keep to those values.
 */
#include "globals.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "logfile.h"
#include "logwriter_p.h"
#include "receive.h"
#include "recordscan.h"
#include "series.h"

#include <cstring>

int mainPanel;
int com_port = 0;
int Connected_flag = 0;
int open_status = 0;
int inputq = 0;
int outputq = 0;
char read_data[kReadBufferSize];
char send_data[kSendBufferSize];
int Receive_Line = 0;
// 1 at load, so the first TIMER tick after a start or a reset chooses a log file.
int New_file = 1;
char Log_file_path[kPathSize];
FILE *Log_file = nullptr;

// Each value set here is the one the definitions above give at load, so a reset starts the
// callbacks from the same state as a fresh load.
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
    Log_file = nullptr;
    std::memset(TodayStr, 0, sizeof TodayStr);
    std::memset(read_Size_data, 0, sizeof read_Size_data);
    size_CNT = 0;
    Answer_start = 0;
    Export_held_back = 0;
    Log_problem_shown = 0;
    std::memset(Read_file_path, 0, sizeof Read_file_path);
    ScanMeasurement(nullptr, 0);
    ForgetWaitingLogBytes();
    EXCEL_App = EXCEL_Workbooks = EXCEL_Workbook = EXCEL_Sheets = EXCEL_Worksheet = EXCEL_Range = 0;
}
