// An archive that is damaged, or from a later program, and filling one
// again from the log files of the data folder.
#include "archive_fixture.h"

#include "archive.h"
#include "programstate.h"

#include "database.h"
#include "file_bytes.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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
    const int count = PrepareStatement(db, "SELECT COUNT(*) FROM readings");
    long long readings = 0;
    ASSERT_EQ(RunStatement(count), 0);
    ASSERT_EQ(NextRow(count), 1);
    ColumnInt(count, 0, &readings);
    EXPECT_EQ(readings, 20);
    CloseDatabase(db);
}

} // namespace
