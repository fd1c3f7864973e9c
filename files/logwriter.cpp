// Writing the log file so that no received byte is lost.
//
// Every write goes through one queue. A write that fails stays at its head,
// with everything after it, until a later tick can write it; the file is cut
// back to its length before the failed write, so no byte is ever on disk
// twice.
#include "logfile.h"
#include "logwriter_p.h"

#include "clockfiles.h"
#include "programstate.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Appends one queued write; returns "" or the reason it failed.
std::string writeToFile(const KeptLogWrite &write) {
    // Opening for appending creates a missing file and never truncates one.
    Log_file = OpenFile(write.name.c_str(), "a");
    if (Log_file == nullptr)
        return GetLastErrorText();
    std::fseek(Log_file, 0, SEEK_END);
    const long before = std::ftell(Log_file);
    const std::size_t written = std::fwrite(write.bytes.data(), 1, write.bytes.size(), Log_file);
    std::string reason;
    if (written != write.bytes.size() || std::fflush(Log_file) != 0) {
        reason = std::strerror(errno);
        // The bytes are kept and written again whole; a part left behind
        // would be logged twice, so the operator is told when it stays.
        if (before >= 0 && ftruncate(fileno(Log_file), before) != 0)
            reason += Tr("KestoLog", "; the part already written could not be taken back");
    }
    // Once the flush succeeded the bytes are the kernel's; a failing close
    // must not make them be written a second time.
    std::fclose(Log_file);
    Log_file = nullptr;
    return reason;
}

void describeFailure(const KeptLogWrite &write, const std::string &reason) {
    Log_write_problem = Fill(Tr("KestoLog", "Cannot write the log file %1 (%2). %3 bytes are "
                                            "kept and will be written as soon as possible."),
                             UnpaddedName(write.name), reason, LogFileBytesWaiting());
}

} // namespace

std::string UnpaddedName(const std::string &name) {
    std::string trimmed = name;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    return trimmed;
}

void queueLogWrite(const char *name, const char *bytes, int count) {
    if (!Log_writes_kept.empty() && Log_writes_kept.back().name == name) {
        Log_writes_kept.back().bytes.append(bytes, static_cast<std::size_t>(count));
        return;
    }
    Log_writes_kept.push_back({name, std::string(bytes, static_cast<std::size_t>(count))});
}

void queueClosingLine(const char *name, const char *timeText, const char *dateText) {
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%10s  %s\n", timeText, dateText);
    queueLogWrite(name, line, length);
}

// Order is kept within each file: once a write to a file fails, its later
// writes wait behind it, while another file (the next date's) goes ahead.
bool flushLogWrites() {
    std::vector<std::string> blocked;
    for (auto write = Log_writes_kept.begin(); write != Log_writes_kept.end();) {
        if (std::find(blocked.begin(), blocked.end(), write->name) != blocked.end()) {
            ++write;
            continue;
        }
        const std::string reason = writeToFile(*write);
        if (reason.empty()) {
            write = Log_writes_kept.erase(write);
            continue;
        }
        blocked.push_back(write->name);
        describeFailure(*write, reason);
        ++write;
    }
    if (blocked.empty())
        Log_write_problem.clear();
    return blocked.empty();
}

bool AppendToLogFile(const char *bytes, int count) {
    queueLogWrite(Log_file_path, bytes, count);
    return flushLogWrites();
}

const char *LogFileProblem() {
    return Log_write_problem.c_str();
}

long LogFileBytesWaiting() {
    long waiting = 0;
    for (const KeptLogWrite &write : Log_writes_kept)
        waiting += static_cast<long>(write.bytes.size());
    return waiting;
}

long LogFileLength() {
    long length = 0;
    if (CVI_GetFileSize(Log_file_path, &length) != 0)
        length = 0;
    for (const KeptLogWrite &write : Log_writes_kept)
        if (write.name == Log_file_path)
            length += static_cast<long>(write.bytes.size());
    return length;
}
