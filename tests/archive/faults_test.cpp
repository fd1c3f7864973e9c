// An archive that is damaged, or from a later program, and filling one
// again from the log files of the data folder.
#include "archive_fixture.h"

#include "archive.h"
#include "programstate.h"

#include "child_process.h"
#include "database.h"
#include "file_bytes.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Where gtest looks for it: beside the type.
void PrintTo(const LogFileImport &file, std::ostream *out) {
    *out << file.name << ": " << file.status << ", " << file.added.added << " new, "
         << file.added.held << " held " << file.problem;
}

namespace {

namespace fs = std::filesystem;

constexpr char kClosingLine[] = "  17:42:10  12-06-2026\n";

// Only a file can be damaged and set aside; a server's damage is its keeper's.
using DamagedArchive = ArchiveTest;
INSTANTIATE_TEST_SUITE_P(File, DamagedArchive, testing::Values(Backend::kSqlite), BackendName);

// A valid archive whose second page was then overwritten.
std::string archiveWithAPageOverwritten() {
    ArchiveImport result{};
    if (ImportLogFile("12-05-2026.txt", &result) != 0)
        ADD_FAILURE() << Archive_problem;
    CloseArchive(); // the last connection's close writes the log into the file
    std::string bytes = ReadWholeFile(kArchiveFileName);
    if (bytes.size() < 8192)
        ADD_FAILURE() << "an archive of " << bytes.size() << " bytes";
    bytes.replace(4096, 4096, std::string(4096, '\xab'));
    return bytes;
}

TEST_P(DamagedArchive, IsSetAsideWholeAndTheArchiveRebuiltFromTheLogFiles) {
    SetClockForTesting(2026, 12, 6, 9, 5, 3);
    WriteWholeFile("12-05-2026.txt", DownloadOf(30, "2026/12/05") + kClosingLine);
    WriteWholeFile("12-06-2026.txt", DownloadOf(50, "2026/12/06") + kClosingLine);
    const struct {
        const char *what;
        std::string bytes;       // the damaged file
        bool companions;         // with a write-ahead log and its index beside it
        const char *asideSuffix; // what the set-aside name ends with
    } cases[] = {
        {"garbage", std::string(6000, 'x'), false, ""},
        {"a page overwritten", archiveWithAPageOverwritten(), false, "-2"},
        {"garbage with its -wal and -shm", "\x01\x02 not a database", true, "-3"},
    };
    const std::string aside = data_.file(kArchiveFileName) + ".damaged-20261206-090503";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CloseArchive();
        WriteWholeFile(kArchiveFileName, c.bytes);
        if (c.companions) {
            WriteWholeFile(std::string(kArchiveFileName) + "-wal", "the log");
            WriteWholeFile(std::string(kArchiveFileName) + "-shm", "its index");
        }
        ArchiveImport result{-1, -1};
        EXPECT_EQ(ImportLogFile("12-06-2026.txt", &result), KESTO_ERR_DAMAGED);
        EXPECT_EQ(result.added, 0);
        EXPECT_TRUE(ProblemSays(location() + ": damaged ("));
        EXPECT_TRUE(ProblemSays(" It was set aside as " + aside + c.asideSuffix + ";"));
        EXPECT_TRUE(ProblemSays(NotAdded("12-06-2026.txt")));

        // Kept as it was, never deleted, with the files that belong to it.
        EXPECT_EQ(ReadWholeFile(aside + c.asideSuffix), c.bytes);
        EXPECT_FALSE(fs::exists(kArchiveFileName));
        for (const std::string companion : {"-wal", "-shm"}) {
            EXPECT_EQ(fs::exists(aside + c.asideSuffix + companion), c.companions) << companion;
            EXPECT_FALSE(fs::exists(kArchiveFileName + companion)) << companion;
        }

        std::vector<LogFileImport> files;
        ASSERT_EQ(RebuildArchive(files), 0) << Archive_problem;
        EXPECT_EQ(files, (std::vector<LogFileImport>{{"12-05-2026.txt", 0, {30, 0}, ""},
                                                     {"12-06-2026.txt", 0, {50, 0}, ""}}));
        EXPECT_EQ(readingCount(), 80);
    }
}

using Rebuilding = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(Rebuilding);

// The program's log-file names only, oldest date first and then the runs of
// a date: a reading in two log files keeps the older one as its source.
TEST_P(Rebuilding, TakesTheLogFilesOfTheDataFolderOldestFirst) {
    const std::string twice = DownloadOf(10, "2026/12/31");
    WriteWholeFile("01-02-2027.txt", twice + DownloadOf(4, "2027/01/02"));
    WriteWholeFile("12-31-2026I.txt", DownloadOf(5, "2026/12/31", 15));
    WriteWholeFile("12-31-2026.txt", twice);
    WriteWholeFile("01-04-2027.TXT", DownloadOf(3, "2027/01/04"));
    WriteWholeFile("notes.txt", DownloadOf(7, "2027/01/05"));
    fs::create_directory("01-03-2027.txt");

    std::vector<LogFileImport> files;
    ASSERT_EQ(RebuildArchive(files), 0) << Archive_problem;
    EXPECT_EQ(files, (std::vector<LogFileImport>{{"12-31-2026.txt", 0, {10, 0}, ""},
                                                 {"12-31-2026I.txt", 0, {5, 0}, ""},
                                                 {"01-02-2027.txt", 0, {4, 10}, ""},
                                                 {"01-04-2027.TXT", 0, {3, 0}, ""}}));
    ASSERT_EQ(RebuildArchive(files), 0) << Archive_problem;
    EXPECT_EQ(files, (std::vector<LogFileImport>{{"12-31-2026.txt", 0, {0, 10}, ""},
                                                 {"12-31-2026I.txt", 0, {0, 5}, ""},
                                                 {"01-02-2027.txt", 0, {0, 14}, ""},
                                                 {"01-04-2027.TXT", 0, {0, 3}, ""}}));
    EXPECT_EQ(readingCount(), 22);
}

using LaterArchive = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(LaterArchive);

// An archive a later program made is not this program's to change or to
// set aside.
TEST_P(LaterArchive, IsLeftAsItIs) {
    WriteWholeFile("12-06-2026.txt", DownloadOf(20, "2026/12/06"));
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    ASSERT_GE(ExecuteSql(Archive_db, "UPDATE schema_version SET version = 99"), 0);
    CloseArchive();

    EXPECT_EQ(ImportLogFile("12-06-2026.txt", &result), KESTO_ERR_TOO_NEW);
    EXPECT_TRUE(ProblemSays("has schema version 99"));
    EXPECT_EQ(Archive_db, 0);
    if (!onServer()) {
        EXPECT_TRUE(fs::exists(kArchiveFileName));
        EXPECT_EQ(std::distance(fs::directory_iterator(data_.path()), fs::directory_iterator()), 2)
            << "nothing set aside";
    }
    const int db = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0)
                              : OpenDatabase(KESTO_DB_SQLITE, location().c_str(), 0);
    ASSERT_GT(db, 0) << GetLastErrorText();
    EXPECT_EQ(SchemaVersion(db), 99);
    EXPECT_EQ(CountOf(db, "SELECT COUNT(*) FROM readings"), 20);
    CloseDatabase(db);
}

// The power goes, or the program is killed, while kesto-archive adds a log
// file: the archive keeps every import before it whole and nothing of the
// one cut off, and that one can be done again.
using CutOff = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(CutOff);

// Statements that make an import stop for good at the first reading of the
// 14 o'clock download, once those of the 9 o'clock one are written.
std::vector<const char *> stallSql(bool server) {
    if (server)
        return {"CREATE FUNCTION stall() RETURNS trigger AS $$"
                " BEGIN PERFORM pg_sleep(3600); RETURN NEW; END $$ LANGUAGE plpgsql",
                "CREATE TRIGGER stall BEFORE INSERT ON readings FOR EACH ROW"
                " WHEN (NEW.taken_time = 140001) EXECUTE FUNCTION stall()"};
    // SQLite cannot sleep: the trigger counts the rows of a join it never ends.
    return {"CREATE TABLE thousand (i INTEGER)",
            "INSERT INTO thousand WITH RECURSIVE n(i) AS"
            " (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT i FROM n",
            "CREATE TRIGGER stall BEFORE INSERT ON readings WHEN NEW.taken_time = 140001"
            " BEGIN SELECT COUNT(*) FROM thousand a, thousand b, thousand c, thousand d; END"};
}

// The processor time `pid` has used, in seconds; -1 when it cannot be read.
double processorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return -1;
    // After the name: state, then 10 fields, then user and system time.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int n = 0; n < 11; ++n)
        fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Whether the import of `tool` has reached the stall. A server's session
// says it waits in its sleep; an SQLite import works through the join and
// has used more processor time than a whole import of these files takes.
bool stalled(pid_t tool, int server) {
    if (server == 0)
        return processorSeconds(tool) >= 2.0;
    return CountOf(server, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") ==
           1;
}

TEST_P(CutOff, AnImportCutOffLosesThatImportAndNothingBefore) {
    WriteWholeFile("12-05-2026.txt", DownloadOf(30, "2026/12/05") + kClosingLine);
    WriteWholeFile("12-06-2026.txt",
                   DownloadOf(50, "2026/12/06") + DownloadOf(40, "2026/12/06", 14) + kClosingLine);
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ImportLogFile("12-05-2026.txt", &result), 0) << Archive_problem;
    for (const char *sql : stallSql(onServer()))
        ASSERT_GE(ExecuteSql(Archive_db, sql), 0) << GetLastErrorText();
    CloseArchive();
    const int server = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0) : 0;
    ASSERT_GE(server, 0) << GetLastErrorText();

    ChildOptions quiet;
    quiet.quiet = true;
    const pid_t tool = StartChild({KESTO_ARCHIVE_EXE, "12-06-2026.txt"}, quiet);
    ASSERT_GT(tool, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!stalled(tool, server) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool reached = stalled(tool, server);
    kill(tool, SIGKILL);
    EXPECT_EQ(WaitChild(tool, 10000), 128 + SIGKILL);
    ASSERT_TRUE(reached) << "kesto-archive never reached the second download";
    if (server > 0) {
        // What a server does when it finds its client gone: the session ends
        // and its transaction with it.
        ASSERT_GE(ExecuteSql(server, "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                     " WHERE wait_event = 'PgSleep'"),
                  0)
            << GetLastErrorText();
        while (stalled(tool, server) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        CloseDatabase(server);
    }

    EXPECT_EQ(readingCount(), 30) << Archive_problem;
    const char *drop = onServer() ? "DROP TRIGGER stall ON readings" : "DROP TRIGGER stall";
    ASSERT_GE(ExecuteSql(Archive_db, drop), 0) << GetLastErrorText();
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 90);
    EXPECT_EQ(result.held, 0);
}

// Two programs that first open a fresh archive at once: the first makes its
// tables, the second finds them made, and both add their readings.
using FreshArchive = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(FreshArchive);

long long lockWaiters(int server) {
    return CountOf(server, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'");
}

TEST_P(FreshArchive, TwoProgramsOpeningItAtOnceBothAddTheirReadings) {
    WriteWholeFile("12-05-2026.txt", DownloadOf(30, "2026/12/05"));
    WriteWholeFile("12-06-2026.txt", DownloadOf(50, "2026/12/06"));
    // A first step begun and not committed holds both programs back until
    // both wait for it, then gives way to them together.
    const int holder = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0)
                                  : OpenDatabase(KESTO_DB_SQLITE, location().c_str(), 0);
    ASSERT_GT(holder, 0) << GetLastErrorText();
    for (const char *sql : {onServer() ? "BEGIN" : "BEGIN IMMEDIATE",
                            "CREATE TABLE schema_version (version INTEGER NOT NULL)"})
        ASSERT_GE(ExecuteSql(holder, sql), 0) << GetLastErrorText();
    ChildOptions quiet;
    quiet.quiet = true;
    const pid_t first = StartChild({KESTO_ARCHIVE_EXE, "12-05-2026.txt"}, quiet);
    const pid_t second = StartChild({KESTO_ARCHIVE_EXE, "12-06-2026.txt"}, quiet);
    // A server tells another session when both wait (the holder's own
    // view of its sessions stays as its transaction first saw it); SQLite's
    // wait gets a moment, well within the second the archive waits.
    const int observer = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0) : 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (observer > 0 && lockWaiters(observer) < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (observer > 0)
        CloseDatabase(observer);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_GE(ExecuteSql(holder, "ROLLBACK"), 0) << GetLastErrorText();
    CloseDatabase(holder);
    EXPECT_EQ(WaitChild(first, 10000), 0);
    EXPECT_EQ(WaitChild(second, 10000), 0);
    EXPECT_EQ(readingCount(), 80) << Archive_problem;
}

} // namespace
