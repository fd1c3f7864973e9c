// Opening the archive, and what a failure tells the operator.
#include "archive.h"
#include "archive_p.h"
#include "schema_p.h"

#include "programstate.h"
#include "text.h"

#include "clockfiles.h"
#include "database.h"
#include "settings.h"

#include <string>

namespace {

// The connection string the settings name, "" for the SQLite file.
int connectionSetting(std::string &connection) {
    // Status 1 means the setting holds a text. Any other status leaves the connection empty, which
    // means the SQLite file, and only a negative status is returned as an error.
    char text[2048] = {};
    const int status = GetSettingText(kArchiveConnectionSetting, text);
    connection = status == 1 ? text : "";
    return status < 0 ? status : 0;
}

std::string archiveFile() {
    char path[kPathSize] = {};
    // When the full path cannot be made, the bare file name is used as it stands.
    return GetFullPath(kArchiveFileName, path) == 0 ? path : kArchiveFileName;
}

// YYYYMMDD-HHMMSS from the clock's MM-DD-YYYY and HH:MM:SS.
std::string stampNow() {
    // With DateStr "12-06-2026" and TimeStr "09:05:03" the result is "20261206-090503".
    const std::string date = DateStr();
    const std::string time = TimeStr();
    return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2) + "-" + time.substr(0, 2) +
           time.substr(3, 2) + time.substr(6, 2);
}

// Renames the damaged file out of the way, never over an earlier one; the
// sentence that says where it went, or why it stayed.
std::string setAside(const std::string &file) {
    const std::string base = file + ".damaged-" + stampNow();
    std::string aside = base;
    // Tries the stamped name, then -2, -3 and so on up to -99, moving on while a file of that name
    // exists.
    for (int n = 2; GetFileInfo(aside.c_str(), nullptr) == 1 && n < 100; ++n)
        aside = base + "-" + std::to_string(n);
    if (SetDatabaseFileAside(file.c_str(), aside.c_str()) < 0)
        return Fill(Tr("KestoArchive", "It could not be set aside: %1."), GetLastErrorText());
    return Fill(Tr("KestoArchive", "It was set aside as %1; a new archive starts with the next "
                                   "readings, and a rebuild fills it again from the log files."),
                aside);
}

} // namespace

int ArchiveFailed(int code, const std::string &reason, const std::string &consequence) {
    std::string problem = Fill(Tr("KestoArchive", "Archive %1."), reason);
    // A server that went away is reached again by the next call.
    if (code == KESTO_ERR_CANNOT_OPEN)
        CloseArchive();
    // In both cases CloseArchive zeroes Archive_db, so the next OpenArchiveFor connects anew
    // instead of reusing the handle; for a damaged file the close also comes before the rename.
    if (code == KESTO_ERR_DAMAGED) {
        CloseArchive();
        // Only a file can be set aside; a server's damage is its keeper's.
        if (GetFileInfo(Archive_where.c_str(), nullptr) == 1)
            problem = Sentences(problem, setAside(Archive_where));
    }
    // The message reads "Archive <reason>.", then the set-aside sentence if there is one, then the
    // consequence for the readings.
    Archive_problem = Sentences(problem, consequence);
    return code;
}

std::string ArchiveLocation() {
    std::string connection;
    connectionSetting(connection);
    return connection.empty() ? archiveFile()
                              : DatabaseLocation(KESTO_DB_POSTGRESQL, connection.c_str());
}

int OpenArchive() {
    return OpenArchiveFor("");
}

int OpenArchiveFor(const std::string &consequence) {
    Archive_problem.clear();
    std::string connection;
    if (const int status = connectionSetting(connection); status < 0) {
        Archive_problem =
            Sentences(Fill(Tr("KestoArchive", "The archive's setting cannot be read: %1."),
                           GetLastErrorText()),
                      consequence);
        return status;
    }
    const bool server = !connection.empty();
    const std::string where = server ? connection : archiveFile();
    // An open archive is reused only while the settings still name the same place; a changed
    // connection setting closes it and opens the new one.
    if (Archive_db > 0 && Archive_where == where)
        return 0;
    CloseArchive();
    Archive_where = where;
    const int db = OpenDatabase(server ? KESTO_DB_POSTGRESQL : KESTO_DB_SQLITE, where.c_str(),
                                kArchiveLockWaitMs);
    // The schema is upgraded only when the open succeeded; a negative db is itself the status.
    const int status = db < 0 ? db : UpgradeSchema(db, kArchiveSchema, kArchiveSchemaVersion);
    if (status < 0) {
        const std::string reason = GetLastErrorText();
        // A database that opened but failed its upgrade is closed here, and Archive_db, already 0
        // from CloseArchive, stays 0.
        if (db > 0)
            CloseDatabase(db);
        return ArchiveFailed(status, reason, consequence);
    }
    Archive_db = db;
    return 0;
}

int OnArchive(const std::string &consequence,
              const std::function<int(std::string &reason)> &attempt) {
    int status = 0;
    std::string reason;
    // The second pass runs only when attempt reported KESTO_ERR_CANNOT_OPEN, and closing first
    // makes OpenArchiveFor reconnect. A failed open returns at once, because OpenArchiveFor has
    // already set Archive_problem.
    for (int tries = 0; tries < 2; ++tries) {
        if (const int opened = OpenArchiveFor(consequence); opened < 0)
            return opened;
        status = attempt(reason);
        if (status != KESTO_ERR_CANNOT_OPEN)
            break;
        CloseArchive();
    }
    // A second CANNOT_OPEN, or any other negative code, becomes the operator's message; a
    // non-negative result, such as a statement handle, is passed on.
    return status < 0 ? ArchiveFailed(status, reason, consequence) : status;
}

void CloseArchive() {
    if (Archive_db > 0)
        CloseDatabase(Archive_db);
    // 0 marks the archive closed, and OpenArchiveFor and CloseArchive both test Archive_db > 0.
    Archive_db = 0;
}
