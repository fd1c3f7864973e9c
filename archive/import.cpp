// Readings into the archive: the downloads of a log file, scanned as the
// reader scans them, each reading inserted unless the archive holds it.
#include "archive.h"
#include "archive_p.h"

#include "downloads.h"
#include "programstate.h"
#include "recordscan.h"

#include "clockfiles.h"
#include "database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Where a download's bytes are, and where it stands in its log file.
struct DownloadBytes {
    const char *bytes; // its count header, or its first byte without one
    long size;
    long start; // in the log file
    int number; // in the log file, from 1
};

// Readings go in several to a statement: each statement costs a round trip
// to a server and a pass through the driver, whatever its size. 50 rows of 8
// values stay far below both databases' limits on values per statement.
constexpr int kRowsPerInsert = 50;
constexpr int kValuesPerRow = 8;

std::string insertSql(int rows) {
    std::string sql = "INSERT INTO readings (taken_day, taken_time, tenths, form, record_no,"
                      " log_file, download_no, download_start) VALUES ";
    for (int row = 0; row < rows; ++row)
        sql += row == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?)";
    return sql + " ON CONFLICT DO NOTHING";
}

// The prepared inserts of one import and what they have done.
struct Insert {
    int many = 0; // kRowsPerInsert rows
    int one = 0;  // one row
    int added = 0;
    int readings = 0;
};

int prepareInsert(Insert &insert) {
    insert.many = PrepareStatement(Archive_db, insertSql(kRowsPerInsert).c_str());
    if (insert.many < 0)
        return insert.many;
    insert.one = PrepareStatement(Archive_db, insertSql(1).c_str());
    return insert.one < 0 ? insert.one : 0;
}

void freeInsert(const Insert &insert) {
    if (insert.many > 0)
        FreeStatement(insert.many);
    if (insert.one > 0)
        FreeStatement(insert.one);
}

// A form the reader did not read is shown as none given, and kept so.
const char *formText(char form) {
    return form == 'W' ? "W" : form == 'G' ? "G" : "N";
}

int bindReading(int statement, int row, const DownloadScan &scan, int slot,
                const std::string &logFile, const DownloadBytes &download) {
    const int first = row * kValuesPerRow;
    const long long values[] = {
        scan.year[slot] * 10000LL + scan.month[slot] * 100 + scan.day[slot],
        scan.hour[slot] * 10000LL + scan.minute[slot] * 100 + scan.second[slot], scan.tenths[slot]};
    int status = 0;
    for (int n = 0; n < 3 && status == 0; ++n)
        status = BindInt(statement, first + n, values[n]);
    if (status == 0)
        status = BindText(statement, first + 3, formText(scan.form[slot]));
    if (status == 0)
        status = BindInt(statement, first + 4, slot + 1);
    if (status == 0)
        status = BindText(statement, first + 5, logFile.c_str());
    if (status == 0)
        status = BindInt(statement, first + 6, download.number);
    if (status == 0)
        status = BindInt(statement, first + 7, download.start);
    return status;
}

// Runs `statement` with the readings of `slots` bound, and counts them.
int insertSlots(Insert &insert, int statement, const int *slots, int count,
                const DownloadScan &scan, const std::string &logFile,
                const DownloadBytes &download) {
    for (int row = 0; row < count; ++row)
        if (const int status = bindReading(statement, row, scan, slots[row], logFile, download);
            status < 0)
            return status;
    const int added = RunStatement(statement);
    if (added < 0)
        return added;
    insert.added += added;
    insert.readings += count;
    return 0;
}

int insertDownload(Insert &insert, const DownloadBytes &download, const std::string &logFile) {
    DownloadScan scan;
    ScanDownload(download.bytes, download.size, scan);
    int slots[kMaxRecords];
    int count = 0;
    for (int slot = 0; slot < kMaxRecords; ++slot)
        if (scan.found[slot])
            slots[count++] = slot;
    int done = 0;
    int status = 0;
    for (; status == 0 && count - done >= kRowsPerInsert; done += kRowsPerInsert)
        status =
            insertSlots(insert, insert.many, slots + done, kRowsPerInsert, scan, logFile, download);
    for (; status == 0 && done < count; ++done)
        status = insertSlots(insert, insert.one, slots + done, 1, scan, logFile, download);
    return status;
}

int insertAll(Insert &insert, const std::vector<DownloadBytes> &downloads,
              const std::string &logFile) {
    int status = prepareInsert(insert);
    if (status == 0)
        status = BeginTransaction(Archive_db);
    for (std::size_t n = 0; status == 0 && n < downloads.size(); ++n)
        status = insertDownload(insert, downloads[n], logFile);
    if (status == 0)
        status = CommitTransaction(Archive_db);
    return status;
}

std::string nameOf(const char *path) {
    const std::string text = path == nullptr ? "" : path;
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Adds the readings of `downloads` of the log file `logFile` in one
// transaction; `what` names them for a message.
int importDownloads(const std::string &logFile, const std::vector<DownloadBytes> &downloads,
                    const std::string &what, ArchiveImport *result) {
    if (result != nullptr)
        *result = {0, 0};
    const std::string consequence =
        "The readings of " + what + " were not added; they stay in the log file.";
    if (const int status = OpenArchiveFor(consequence); status < 0)
        return status;
    Insert insert;
    const int status = insertAll(insert, downloads, logFile);
    freeInsert(insert);
    if (status < 0) {
        const std::string reason = GetLastErrorText();
        RollbackTransaction(Archive_db);
        return ArchiveFailed(status, reason, consequence);
    }
    if (result != nullptr)
        *result = {insert.added, insert.readings - insert.added};
    return 0;
}

} // namespace

int ImportLogBytes(const char *logName, const char *bytes, long size, ArchiveImport *result) {
    std::vector<DownloadBytes> downloads;
    int number = 0;
    for (const DownloadSummary &summary : ListDownloads(bytes, size))
        downloads.push_back({bytes + summary.start, summary.size, summary.start, ++number});
    const std::string name = nameOf(logName);
    return importDownloads(name, downloads, name, result);
}

int ImportLogFile(const char *path, ArchiveImport *result) {
    if (result != nullptr)
        *result = {0, 0};
    std::string bytes;
    if (const long status = FileBytesFrom(path, 0, bytes); status < 0) {
        Archive_problem = std::string("Cannot read ") + GetLastErrorText() + "; nothing was added.";
        return static_cast<int>(status);
    }
    return ImportLogBytes(path, bytes.data(), static_cast<long>(bytes.size()), result);
}

int ArchiveDownload(const char *logPath, const char *bytes, long size, long start,
                    int downloadNumber, ArchiveImport *result) {
    if (downloadNumber < 1 || start < 0) {
        Archive_problem = "No download " + std::to_string(downloadNumber) + " at byte " +
                          std::to_string(start) + " to add to the archive.";
        return KESTO_ERR_ARG;
    }
    DownloadScan scan;
    const DownloadSummary summary = FirstDownload(bytes, size, scan);
    const std::string name = nameOf(logPath);
    return importDownloads(name, {{bytes, summary.size, start, downloadNumber}},
                           "download " + std::to_string(downloadNumber) + " of " + name, result);
}
