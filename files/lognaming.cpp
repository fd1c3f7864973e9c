// Choosing the log file's name.
#include "logfile.h"
#include "logwriter_p.h"
#include "programstate.h"

#include "clockfiles.h"
#include "helpers.h"

namespace {

// Name lengths: the date (10), zero to three letters I, ".txt" (4).
constexpr int kFirstName = 14;
constexpr int kLastProbedName = 16;
constexpr int kLastName = 17;

bool fileExists(const char *name) {
    long size = 0;
    return CVI_GetFileSize(name, &size) == 0;
}

} // namespace

void ChooseFirstLogFile(const char *dateText) {
    int length = kFirstName;
    for (; length <= kLastProbedName; ++length) {
        StringMerge(Log_file_path, dateText, ".txt", length);
        if (!fileExists(Log_file_path))
            break;
    }
    if (length > kLastProbedName)
        StringMerge(Log_file_path, dateText, ".txt", kLastName);
    queueLogWrite(Log_file_path, "", 0);
    flushLogWrites();
    New_file = 0;
    KeepString(TodayStr, dateText);
}

void MoveLogFileToNewDate(const char *timeText, const char *dateText) {
    queueClosingLine(Log_file_path, timeText, dateText);
    StringMerge(Log_file_path, dateText, ".txt", kFirstName);
    queueLogWrite(Log_file_path, "", 0);
    flushLogWrites();
    KeepString(TodayStr, dateText);
}

bool WriteWaitingLogBytes() {
    return flushLogWrites();
}

void CloseLogFileOfRun() {
    queueClosingLine(Log_file_path, TimeStr(), DateStr());
    flushLogWrites();
}

void EndLogFileForFolderChange() {
    if (New_file == 1)
        return;
    CloseLogFileOfRun();
    for (KeptLogWrite &write : Log_writes_kept) {
        char full[kPathSize] = {};
        if (GetFullPath(write.name.c_str(), full) == 0)
            write.name = full;
    }
    New_file = 1;
}
