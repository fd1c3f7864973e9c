// The measurement archive: every reading the analyser ever sent, each kept
// once, to look back over weeks and months.
//
// It is an addition to the log files, never in their place: a log file is
// written first and stays the record of what arrived; the archive takes its
// readings afterwards and can always be filled again from the log files.
// A reading is what one record of a download tells:
//
//   NO007 Date:2026/12/06 Time:09:05:03 Colour on: 65.3 Whole Bean
//   -> day 20261206, time 90503, 653 tenths, form 'W', record 7
//
// and those five together name it: a log file imported twice, or a download
// archived as it completed and again with its whole file, adds nothing the
// second time. Each reading keeps where it was first found: the log file's
// name, the download's number in it (from 1, as the Download list numbers
// them) and the byte where that download begins.
//
// The archive is the PostgreSQL server that the setting "archive/connection"
// names (a libpq connection string, "host=lab-db dbname=kesto user=lab"),
// or, when it names none, the SQLite file kesto-archive.sqlite in the data
// folder. Each import is one transaction: a crash or power cut during one
// loses that import and nothing before it.
//
// Every call opens the archive when it is not open. A failing call returns
// a negative code of status.h and leaves, in Archive_problem, a message for
// the operator that says what happened to the readings; a call that
// succeeds leaves it empty.
#pragma once

#include <string>
#include <vector>

inline constexpr char kArchiveFileName[] = "kesto-archive.sqlite";
inline constexpr char kArchiveConnectionSetting[] = "archive/connection";

// How long a call waits for another program's lock on the archive.
inline constexpr int kArchiveLockWaitMs = 1000;

// Opens the archive the settings name (see above) unless it is open there
// already, and brings its tables up to this program's version. 0, or:
//   KESTO_ERR_IN_USE       another program holds it locked; try again later
//   KESTO_ERR_DAMAGED      the file is no database or fails its check: it was
//                          renamed kesto-archive.sqlite.damaged-YYYYMMDD-HHMMSS
//                          (with its -wal and -shm) and is kept there; the next
//                          call starts a new archive, which RebuildArchive
//                          fills from the log files
//   KESTO_ERR_TOO_NEW      a later version of the program made it; left as it is
//   KESTO_ERR_CANNOT_OPEN  the file cannot be made or opened, the server not reached
int OpenArchive();
// Closes the archive, if open.
void CloseArchive();
// The archive the settings name now: the SQLite file's full path, or the
// server's connection string without its password.
std::string ArchiveLocation();

struct ArchiveImport {
    int added; // readings the archive did not hold before
    int held;  // readings it held already
    bool operator==(const ArchiveImport &) const = default;
};

// Adds the readings of every download in the first `size` bytes of `bytes`,
// the log file `logName` (a path or a name; the name is what is kept), all
// in one transaction. 0 with the counts in `result`, or a negative code
// with nothing added.
int ImportLogBytes(const char *logName, const char *bytes, long size, ArchiveImport *result);
// The same for the log file at `path`, read whole.
int ImportLogFile(const char *path, ArchiveImport *result);

// Adds the readings of one download, as the program does when it has
// received one: `bytes` (`size` of them) begin with its count header at
// byte `start` of the log file `logPath`, and it is download number
// `downloadNumber` there. Bytes past its end (a next download) are not read.
int ArchiveDownload(const char *logPath, const char *bytes, long size, long start,
                    int downloadNumber, ArchiveImport *result);

// One log file of a rebuild.
struct LogFileImport {
    std::string name;    // the file's name in the data folder
    int status;          // 0, or the negative code of its import
    ArchiveImport added; // its counts when status is 0
    std::string problem; // its Archive_problem when status is not 0
    bool operator==(const LogFileImport &) const = default;
};

// Fills the archive from every log file in the data folder (the names the
// program gives them, MM-DD-YYYY.txt and the runs I to III), oldest first,
// each in a transaction of its own, and says what each added in `files`.
// Returns 0 when each was imported; else the code of the last that failed,
// the others imported all the same. A new archive after a damaged one was
// set aside is so filled again; on a whole archive it adds what is missing.
int RebuildArchive(std::vector<LogFileImport> &files);
