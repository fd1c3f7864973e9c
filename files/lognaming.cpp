// Choosing the log file's name.
#include "logfile.h"
#include "logwriter_p.h"
#include "programstate.h"

#include "clockfiles.h"
#include "helpers.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

// Name lengths: the date (10), zero to three letters I, ".txt" (4).
constexpr int kFirstName = 14;
// Probing stops at two letters (16 characters); the three-letter name (17) is used whether or not
// it exists.
constexpr int kLastProbedName = 16;
constexpr int kLastName = 17;

// A file counts as existing when its size can be read.
bool fileExists(const char *name) {
    long size = 0;
    return CVI_GetFileSize(name, &size) == 0;
}

bool isDigits(const char *text, int count) {
    for (int n = 0; n < count; ++n)
        if (std::isdigit(static_cast<unsigned char>(text[n])) == 0)
            return false;
    return true;
}

// Callers check the digits first; at most four digits, so no overflow.
int number(const char *digits, int count) {
    int value = 0;
    for (int n = 0; n < count; ++n)
        value = value * 10 + (digits[n] - '0');
    return value;
}

} // namespace

bool LogFileNameDay(const char *name, int *day, int *run) {
    const std::size_t length = name == nullptr ? 0 : std::strlen(name);
    if (length < kFirstName || length > kLastName)
        return false;
    // "12-06-2026II.txt" is 16 long, so 2 letters; with 0 letters strncmp compares nothing and
    // passes.
    const int letters = static_cast<int>(length) - kFirstName;
    const bool dateShape = isDigits(name, 2) && name[2] == '-' && isDigits(name + 3, 2) &&
                           name[5] == '-' && isDigits(name + 6, 4);
    if (!dateShape || std::strncmp(name + 10, "III", letters) != 0 ||
        strcasecmp(name + 10 + letters, ".txt") != 0)
        return false;
    if (day != nullptr)
        *day = number(name + 6, 4) * 10000 + number(name, 2) * 100 + number(name + 3, 2);
    if (run != nullptr)
        *run = letters;
    return true;
}

void ChooseFirstLogFile(const char *dateText) {
    int length = kFirstName;
    // Tries lengths 14, 15 and 16, stopping at the first name not on disk; if all exist, length
    // ends at 17.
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
    // Queued under the old name before Log_file_path changes, so the closing line ends the old
    // day's file.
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
    // Kept writes get full paths now, so later flushes still reach the old folder's file.
    for (KeptLogWrite &write : Log_writes_kept) {
        char full[kPathSize] = {};
        if (GetFullPath(write.name.c_str(), full) == 0)
            write.name = full;
    }
    New_file = 1;
}
