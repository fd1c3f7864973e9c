#include "receive.h"

#include "helpers.h"

#include "logfile.h"
#include "reader.h"

#include "clockfiles.h"
#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "serial.h"

#include <cstring>

char read_Size_data[kReadBufferSize];
int size_CNT = 0;

namespace {

constexpr int kHeaderBytes = 18;    // collection stops once this many arrived
constexpr int kCountPositions = 20; // "Data:" must begin at one of positions 0 to 19
constexpr char kCountMark[] = "Data:";
constexpr char kRecordMark = 'O'; // once per record, in "NO"

bool logProblemShown = false;

// The display shows the chunk as text; a zero byte would end it early, so
// it is left out of the display (it is still counted and logged).
void showChunk(int got) {
    static char shown[kReadBufferSize + 1];
    int length = 0;
    for (int i = 0; i < got; ++i)
        if (read_data[i] != '\0')
            shown[length++] = read_data[i];
    shown[length] = '\0';
    SetCtrlVal(mainPanel, PANEL_RECEIVE, shown);
}

void chooseLogFile(const char *timeText, const char *dateText) {
    if (New_file == 1)
        ChooseFirstLogFile(dateText);
    else if (StrCompair(TodayStr, dateText) != 1)
        MoveLogFileToNewDate(timeText, dateText);
}

void collectHeader(int got) {
    if (size_CNT > kHeaderBytes - 1)
        return;
    const int room = static_cast<int>(sizeof read_Size_data) - size_CNT;
    std::memcpy(read_Size_data + size_CNT, read_data,
                static_cast<std::size_t>(got < room ? got : room));
    size_CNT += got;
}

// The count announced in the collected header, 0 when none is. Every
// position is examined: a later "Data:" replaces an earlier one.
int announcedCount() {
    int count = 0;
    for (int i = 0; i < kCountPositions; ++i)
        if (std::memcmp(read_Size_data + i, kCountMark, sizeof kCountMark - 1) == 0)
            count = C2DecConverter('\0', read_Size_data[i + 5], read_Size_data[i + 6],
                                   read_Size_data[i + 7]);
    return count;
}

void showAnnouncedCount(int count) {
    if (count == 0) {
        SetCtrlVal(mainPanel, PANEL_RECEIVED_COUNT, "No");
        SetCtrlVal(mainPanel, PANEL_DATA_COUNT, "Data");
        return;
    }
    char text[30] = {};
    Fmt(text, "%s%d", "/", count);
    SetCtrlVal(mainPanel, PANEL_DATA_COUNT, text);
}

void showProgress(int count) {
    char text[30] = {};
    Fmt(text, "%s<%d", Receive_Line);
    SetCtrlVal(mainPanel, PANEL_RECEIVED_COUNT, text);
    const int percent = Receive_Line * 100 / count;
    SetCtrlVal(mainPanel, PANEL_PROGRESS, percent);
    char number[30] = {};
    Fmt(number, "%s<%d", percent);
    Fmt(text, "%s%s", number, "%");
    SetCtrlVal(mainPanel, PANEL_MESSAGE, text);
}

void countRecords(int got, int count) {
    for (int i = 0; i < got; ++i) {
        if (read_data[i] != kRecordMark)
            continue;
        ++Receive_Line;
        if (count != 0)
            showProgress(count);
    }
}

void logChunk(int got) {
    if (AppendToLogFile(read_data, got)) {
        if (logProblemShown) {
            char text[kPathSize + 80] = {};
            Fmt(text, "All received data is written to %s", Log_file_path);
            SetCtrlVal(mainPanel, PANEL_MESSAGE, text);
        }
        logProblemShown = false;
        return;
    }
    SetCtrlVal(mainPanel, PANEL_MESSAGE, LogFileProblem());
    logProblemShown = true;
}

} // namespace

void ForgetAnnouncedCount() {
    std::memset(read_Size_data, 0, sizeof read_Size_data);
    size_CNT = 0;
}

int TIMER(int, int, int event, void *, int, int) {
    if (event != EVENT_TIMER_TICK)
        return 0;
    if (Connected_flag != 1) {
        size_CNT = 0;
        return 0;
    }
    const int waiting = GetInQLen(com_port);
    const int got = ComRd(com_port, read_data, waiting);
    if (got != waiting || got <= 0)
        return 0;
    showChunk(got);
    char timeText[12] = {};
    char dateText[12] = {};
    CopyString(timeText, 0, TimeStr(), 0, 8);
    CopyString(dateText, 0, DateStr(), 0, 10);
    chooseLogFile(timeText, dateText);
    collectHeader(got);
    const int count = announcedCount();
    showAnnouncedCount(count);
    countRecords(got, count);
    logChunk(got);
    if (count != 0 && Receive_Line == count)
        SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 0);
    ReadFileAndPlot(Log_file_path);
    return 0;
}
