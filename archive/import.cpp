// Readings into the archive: the downloads of a log file, scanned as the
// reader scans them, each reading inserted unless the archive holds it.
#include "archive.h"
#include "archive_p.h"

#include "downloads.h"
#include "logfile.h"
#include "programstate.h"
#include "recordscan.h"
#include "text.h"

#include "clockfiles.h"
#include "database.h"

#include <charconv>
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

// One statement per download. Its readings are written into the statement
// as rows of whole numbers and a form letter, all made here from what the
// reader scanned, so nothing from outside lands in the SQL text; the log
// file's name, which comes from outside, is bound with the download's
// number and start, once. Bound one value at a time, the readings cost Qt
// SQL's binding (which names every position it binds) more than the
// database's inserting: a year of logs took 4.7 s so, and takes about 2.6 s
// this way (bench/archive_bench.cpp).
//
//   INSERT INTO readings (...) SELECT column1, ..., ?, ?, ?
//   FROM (VALUES (20261206, 90503, 653, 'W', 1), (...), ...) AS v WHERE 1 = 1
//   ON CONFLICT DO NOTHING
//
// (VALUES names its columns column1 to column5 in both databases; SQLite
// needs a WHERE to read ON CONFLICT as the insert's and not a join's.)
constexpr char kInsertHead[] =
    "INSERT INTO readings (taken_day, taken_time, tenths, form, record_no, log_file, download_no,"
    " download_start) SELECT column1, column2, column3, column4, column5, ?, CAST(? AS INTEGER),"
    " CAST(? AS BIGINT) FROM (VALUES ";
constexpr char kInsertTail[] = ") AS v WHERE 1 = 1 ON CONFLICT DO NOTHING";

// A form the reader did not read is shown as none given, and kept so.
char formLetter(char form) {
    return form == 'W' || form == 'G' ? form : 'N';
}

// Whether slot `slot` of `scan` holds a reading to keep. The analyser ends
// every record with its form word ("No_form" when it has none) and a line
// end, so the form is the last field the reader reads. A record whose form
// was not read and which no line end follows is cut off: a download is
// archived again on every read while its last record still arrives, and
// what had come of that record (a value without its form, or without its
// last digits) would stay in the archive beside the whole reading. It is
// left to the call that sees it whole; one broken off for good is no
// reading either. A record whose form word was lost on the line but which
// ended is whole, and kept with no form given.
bool archivable(const DownloadScan &scan, int slot) {
    return scan.found[slot] && (scan.form[slot] != 0 || scan.unended != slot + 1);
}

void appendNumber(std::string &sql, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    sql.append(digits, end);
}

// The insert of the archivable slots of `scan`; their count, 0 for none.
int insertSql(const DownloadScan &scan, std::string &sql) {
    sql = kInsertHead;
    int count = 0;
    for (int slot = 0; slot < kMaxRecords; ++slot) {
        if (!archivable(scan, slot))
            continue;
        sql += count > 0 ? ", (" : "(";
        appendNumber(sql, scan.year[slot] * 10000LL + scan.month[slot] * 100 + scan.day[slot]);
        sql += ", ";
        appendNumber(sql, scan.hour[slot] * 10000LL + scan.minute[slot] * 100 + scan.second[slot]);
        sql += ", ";
        appendNumber(sql, scan.tenths[slot]);
        sql += ", '";
        sql += formLetter(scan.form[slot]);
        sql += "', ";
        appendNumber(sql, slot + 1);
        sql += ")";
        ++count;
    }
    sql += kInsertTail;
    return count;
}

// What one import has done.
struct Insert {
    int added = 0;
    int readings = 0;
};

int insertDownload(Insert &insert, const DownloadBytes &download, const std::string &logFile) {
    DownloadScan scan;
    ScanDownload(download.bytes, download.size, scan);
    std::string sql;
    const int readings = insertSql(scan, sql);
    if (readings == 0)
        return 0;
    const int statement = PrepareStatement(Archive_db, sql.c_str());
    int status = statement < 0 ? statement : BindText(statement, 0, logFile.c_str());
    if (status == 0)
        status = BindInt(statement, 1, download.number);
    if (status == 0)
        status = BindInt(statement, 2, download.start);
    const int added = status < 0 ? status : RunStatement(statement);
    if (statement > 0)
        FreeStatement(statement);
    if (added < 0)
        return added;
    insert.added += added;
    insert.readings += readings;
    return 0;
}

// Adds the readings of `downloads` in one transaction, or none of them
// with the reason in `reason`.
int insertAll(Insert &insert, const std::vector<DownloadBytes> &downloads,
              const std::string &logFile, std::string &reason) {
    insert = {};
    int status = BeginTransaction(Archive_db);
    for (std::size_t n = 0; status == 0 && n < downloads.size(); ++n)
        status = insertDownload(insert, downloads[n], logFile);
    if (status == 0)
        status = CommitTransaction(Archive_db);
    if (status < 0) {
        reason = GetLastErrorText();
        // A connection that is gone took its transaction with it.
        if (status != KESTO_ERR_CANNOT_OPEN)
            RollbackTransaction(Archive_db);
    }
    return status;
}

// The archive names a reading's source as the data folder lists it, also
// for the log file in use, whose name is held padded.
std::string nameOf(const char *path) {
    const std::string text = UnpaddedName(path == nullptr ? "" : path);
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Adds the readings of `downloads` of the log file `logFile` in one
// transaction; `what` names them for a message.
int importDownloads(const std::string &logFile, const std::vector<DownloadBytes> &downloads,
                    const std::string &what, ArchiveImport *result) {
    if (result != nullptr)
        *result = {0, 0};
    const std::string consequence = Fill(
        Tr("KestoArchive", "The readings of %1 were not added; they stay in the log file."), what);
    Insert insert;
    const int status = OnArchive(consequence, [&](std::string &reason) {
        return insertAll(insert, downloads, logFile, reason);
    });
    if (status < 0)
        return status;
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
        Archive_problem =
            Fill(Tr("KestoArchive", "Cannot read %1; nothing was added."), GetLastErrorText());
        return static_cast<int>(status);
    }
    return ImportLogBytes(path, bytes.data(), static_cast<long>(bytes.size()), result);
}

int ArchiveDownload(const char *logPath, const char *bytes, long size, long start,
                    int downloadNumber, ArchiveImport *result) {
    if (downloadNumber < 1 || start < 0) {
        Archive_problem =
            Fill(Tr("KestoArchive", "No download %1 at byte %2 to add to the archive."),
                 downloadNumber, start);
        return KESTO_ERR_ARG;
    }
    DownloadScan scan;
    const DownloadSummary summary = FirstDownload(bytes, size, scan);
    const std::string name = nameOf(logPath);
    return importDownloads(name, {{bytes, summary.size, start, downloadNumber}},
                           "download " + std::to_string(downloadNumber) + " of " + name, result);
}
