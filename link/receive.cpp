#include "receive.h"

#include "panelstates.h"
#include "stall.h"

#include "helpers.h"

#include "logfile.h"
#include "reader.h"

#include "clockfiles.h"
#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kHeaderBytes = 18;    // collection stops once this many arrived
constexpr int kCountPositions = 20; // "Data:" must begin at one of positions 0 to 19
constexpr char kCountMark[] = "Data:";
constexpr char kRecordMark = 'O'; // once per record, in "NO"
// A tick takes everything waiting, one queue's worth at a time, so that a
// device faster than the timer never builds up a backlog. The bound (64 KiB
// a tick, 640 KiB a second) is far above any serial line; it only keeps a
// device that floods the line from holding the panel for ever.
constexpr int kMaxStepsPerTick = 128;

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

// A download must lie whole in one file, or neither file would export it:
// so the date change waits until no announced count is still incomplete.
void chooseLogFile(const char *timeText, const char *dateText, bool betweenDownloads) {
    if (New_file == 1)
        ChooseFirstLogFile(dateText);
    else if (StrCompair(TodayStr, dateText) != 1 && betweenDownloads)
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

// The count announced in the collected header, -1 when no header came yet
// (an answer may announce 0). Every position is examined: a later "Data:"
// replaces an earlier one.
int headerCount() {
    int count = -1;
    for (int i = 0; i < kCountPositions; ++i)
        if (std::memcmp(read_Size_data + i, kCountMark, sizeof kCountMark - 1) == 0)
            count = C2DecConverter('\0', read_Size_data[i + 5], read_Size_data[i + 6],
                                   read_Size_data[i + 7]);
    return count;
}

// The count announced, 0 when none is.
int announcedCount() {
    return std::max(headerCount(), 0);
}

void showAnnouncedCount(int count) {
    if (count == 0) {
        // The two fields read as one: "No Data".
        SetCtrlVal(mainPanel, PANEL_RECEIVED_COUNT, Tr("KestoProgress", "No"));
        SetCtrlVal(mainPanel, PANEL_DATA_COUNT, Tr("KestoProgress", "Data"));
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

void showLogWritten() {
    if (Log_problem_shown == 1) {
        SetCtrlVal(
            mainPanel, PANEL_MESSAGE,
            Fill(Tr("KestoLog", "All received data is written to %1"), Log_file_path).c_str());
    }
    Log_problem_shown = 0;
}

void showLogProblem() {
    SetCtrlVal(mainPanel, PANEL_MESSAGE, LogFileProblem());
    Log_problem_shown = 1;
}

void logChunk(int got) {
    if (AppendToLogFile(read_data, got))
        showLogWritten();
    else
        showLogProblem();
}

// Export is offered only for a download that is complete and wholly on
// disk: the workbook is made from the file, not from what was received.
// While a download arrives the series show it, so an export offered for a
// file read before it began is withdrawn.
void offerExportIfComplete(int count) {
    if (count == 0 || Receive_Line < count) {
        ShowPanelState(PanelEvent::RecordsIncomplete);
        return;
    }
    if (Receive_Line != count)
        return;
    if (LogFileBytesWaiting() > 0) {
        ShowPanelState(PanelEvent::RecordsIncomplete);
        return;
    }
    ShowPanelState(PanelEvent::RecordsComplete);
    Answer_completed = 1;
}

void readDownloadBack() {
    ReadDownloadAndPlot(Log_file_path, Answer_start);
}

// One queue's worth of the stream: shown, counted, logged.
void receiveChunk(int got) {
    showChunk(got);
    char timeText[12] = {};
    char dateText[12] = {};
    CopyString(timeText, 0, TimeStr(), 0, 8);
    CopyString(dateText, 0, DateStr(), 0, 10);
    const bool answerBegins = size_CNT == 0;
    collectHeader(got);
    const int count = announcedCount();
    const bool downloadIncomplete = count != 0 && Receive_Line < count;
    chooseLogFile(timeText, dateText, answerBegins || !downloadIncomplete);
    if (answerBegins) {
        Answer_start = LogFileLength();
        Answer_completed = 0;
    }
    showAnnouncedCount(count);
    countRecords(got, count);
    logChunk(got);
    offerExportIfComplete(count);
}

// Bytes kept from a failed write are tried again on every tick, not only
// when more data arrives: the last chunk of a download may be among them,
// and the export waits for it.
void retryKeptBytes() {
    if (LogFileBytesWaiting() == 0)
        return;
    if (!WriteWaitingLogBytes()) {
        showLogProblem();
        return;
    }
    showLogWritten();
    // The read-back shows the answer's download again, whatever file the
    // operator read meanwhile: the export follows what it shows.
    offerExportIfComplete(announcedCount());
    readDownloadBack();
}

// Takes everything waiting, one queue's worth at a time; true when anything
// arrived.
bool receiveWaitingBytes() {
    bool received = false;
    for (int step = 0; step < kMaxStepsPerTick; ++step) {
        const int waiting = GetInQLen(com_port);
        const int got = ComRd(com_port, read_data, waiting);
        if (got != waiting || got <= 0)
            break;
        receiveChunk(got);
        received = true;
    }
    return received;
}

// A count of "000" announces an empty answer, complete as soon as it came.
// After a command, silence before the answer is complete (its header and
// all the records it announced) is a stall.
void watchForStall(bool received) {
    if (received) {
        NoteLinkActivity();
        return;
    }
    if (Connected_flag != 1 || Command_sent != 1)
        return;
    const int count = headerCount();
    if (count < 0 || Receive_Line < count)
        CheckForStall(Receive_Line, std::max(count, 0));
}

} // namespace

bool DownloadInProgress() {
    const int count = announcedCount();
    return Connected_flag == 1 && size_CNT > 0 && (count == 0 || Receive_Line < count);
}

void ForgetAnnouncedCount() {
    std::memset(read_Size_data, 0, sizeof read_Size_data);
    size_CNT = 0;
}

int TIMER(int, int, int event, void *, int, int) {
    if (event != EVENT_TIMER_TICK)
        return 0;
    bool received = false;
    if (Connected_flag == 1)
        received = receiveWaitingBytes();
    else
        size_CNT = 0;
    watchForStall(received);
    // A tick that logged data has already tried the kept bytes first.
    if (received)
        readDownloadBack();
    else
        retryKeptBytes();
    return 0;
}
