// Log files into the archive: each reading once, with where it was found.
#include "archive_fixture.h"

#include "archive.h"
#include "history.h"
#include "programstate.h"

#include "analyser_records.h"
#include "database.h"
#include "file_bytes.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Importing = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(Importing);

constexpr char kClosingLine[] = "  17:42:10  12-06-2026\n";

// Where the readings of each download came from, as the archive holds them:
// log file, download number, its first byte, and how many readings.
using SourceCount = std::tuple<std::string, long long, long long, long long>;

std::vector<SourceCount> sources() {
    std::vector<SourceCount> found;
    const int statement = PrepareStatement(
        Archive_db, "SELECT log_file, download_no, download_start, COUNT(*) FROM readings"
                    " GROUP BY log_file, download_no, download_start"
                    " ORDER BY log_file, download_no");
    if (statement < 0 || RunStatement(statement) < 0)
        ADD_FAILURE() << GetLastErrorText();
    while (statement > 0 && NextRow(statement) == 1) {
        SourceCount row;
        ColumnText(statement, 0, std::get<0>(row));
        ColumnInt(statement, 1, &std::get<1>(row));
        ColumnInt(statement, 2, &std::get<2>(row));
        ColumnInt(statement, 3, &std::get<3>(row));
        found.push_back(row);
    }
    FreeStatement(statement);
    return found;
}

TEST_P(Importing, TheSameLogTwiceAddsNothingTheSecondTime) {
    WriteWholeFile("12-06-2026.txt",
                   DownloadOf(150, "2026/12/06") + DownloadOf(40, "2026/12/06", 14) + kClosingLine);
    ArchiveImport first{-1, -1};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &first), 0) << Archive_problem;
    EXPECT_EQ(first.added, 190);
    EXPECT_EQ(first.held, 0);

    ArchiveImport again{-1, -1};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &again), 0) << Archive_problem;
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.held, 190);
    // And so for a later run of the program, with the archive opened anew.
    CloseArchive();
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &again), 0) << Archive_problem;
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(readingCount(), 190);
}

// Downloads are numbered as the Download list numbers them: a header that
// brought no records is download 1 all the same.
TEST_P(Importing, EachDownloadAddsItsReadingsWithWhereItBegins) {
    const struct {
        const char *log;
        std::vector<int> records; // per download
    } cases[] = {
        {"12-01-2026.txt", {150}},
        {"12-02-2026.txt", {200, 40, 7}},
        {"12-03-2026.txt", {0, 12}},
    };
    std::vector<SourceCount> expected;
    int day = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.log);
        const std::string date = "2026/12/0" + std::to_string(++day);
        std::string log;
        for (std::size_t n = 0; n < c.records.size(); ++n) {
            if (c.records[n] > 0)
                expected.emplace_back(c.log, n + 1, log.size(), c.records[n]);
            log += DownloadOf(c.records[n], date, 8 + static_cast<int>(n));
        }
        WriteWholeFile(c.log, log + kClosingLine);
        ArchiveImport result{-1, -1};
        ASSERT_EQ(ImportLogFile(data_.file(c.log).c_str(), &result), 0) << Archive_problem;
        EXPECT_EQ(result.added, std::accumulate(c.records.begin(), c.records.end(), 0));
        EXPECT_EQ(result.held, 0);
    }
    EXPECT_EQ(sources(), expected) << "the log file is kept by its name, without its folder";
}

// Date, time, value, form and record number together name a reading: one
// that differs from another in any of them is another reading.
TEST_P(Importing, AReadingIsNamedByItsDateTimeValueFormAndNumber) {
    const auto one = [](int number, const char *value, const char *form, const char *date,
                        const char *time) {
        return CountHeader("001") + AnalyserRecord(number, value, form, date, time);
    };
    const std::string base = one(1, "65.3", "Whole Bean", "2026/12/06", "09:05:03");
    WriteWholeFile("12-06-2026.txt", base + one(1, "65.3", "Whole Bean", "2026/12/07", "09:05:03") +
                                         one(1, "65.3", "Whole Bean", "2026/12/06", "09:05:04") +
                                         one(1, "65.4", "Whole Bean", "2026/12/06", "09:05:03") +
                                         one(1, "65.3", "Ground", "2026/12/06", "09:05:03") +
                                         one(2, "65.3", "Whole Bean", "2026/12/06", "09:05:03") +
                                         base);
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 6);
    EXPECT_EQ(result.held, 1) << "the last download repeats the first";

    // The same reading in a copy of the log keeps the source it had.
    WriteWholeFile("copy.txt", base);
    ASSERT_EQ(ImportLogFile("copy.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(result.held, 1);
    EXPECT_EQ(std::get<0>(sources().front()), "12-06-2026.txt");
}

// The program adds each download as it completes; the whole log imported
// later finds it held.
TEST_P(Importing, ADownloadAddedAsItCompletedIsHeldWhenItsLogIsImported) {
    const std::string first = DownloadOf(150, "2026/12/06");
    const std::string second = DownloadOf(40, "2026/12/06", 14);
    const std::string third = DownloadOf(9, "2026/12/06", 16);
    const std::string log = first + second + third + kClosingLine;
    WriteWholeFile("12-06-2026.txt", log);

    // The bytes handed over run on into download 3, which is not read.
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ArchiveDownload(data_.file("12-06-2026.txt").c_str(), log.data() + first.size(),
                              static_cast<long>(log.size() - first.size()),
                              static_cast<long>(first.size()), 2, &result),
              0)
        << Archive_problem;
    EXPECT_EQ(result.added, 40);
    EXPECT_EQ(result.held, 0);
    EXPECT_EQ(sources(), (std::vector<SourceCount>{{"12-06-2026.txt", 2, first.size(), 40}}));

    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 159);
    EXPECT_EQ(result.held, 40);
}

std::vector<ArchivedReading> readingsOf(int day) {
    std::vector<ArchivedReading> readings;
    if (ArchivedReadings(day, day, readings) < 0)
        ADD_FAILURE() << Archive_problem;
    return readings;
}

// The program archives a download again on every read while the rest of its
// last record arrives. Whatever had come of that record, the archive ends
// up with the whole reading alone. Blank lines after the header move the
// reader's passes so that one reaches the record at every length, down to
// a record number cut short.
TEST_P(Importing, ALastRecordStillArrivingIsAddedOnceWhole) {
    const std::string date = "2026/12/06";
    const std::string records = AnalyserRecord(1, "60.1", "Whole Bean", date, "09:00:01") +
                                AnalyserRecord(12, "60.2", "Ground", date, "09:00:02");
    const std::string last = AnalyserRecord(13, "105.3", "Whole Bean", date, "09:00:03");
    const ArchivedReading whole{20261206, 90003, 1053, 'W', 13, "12-06-2026.txt", 1, 0};
    ASSERT_EQ(OpenArchive(), 0) << Archive_problem;
    for (const std::string &blank : {std::string(), std::string(52, ' ') + "\r\n"}) {
        const std::string before = CountHeader("013") + blank + records;
        for (std::size_t cut = 1; cut < last.size(); ++cut) {
            SCOPED_TRACE(std::to_string(blank.size()) + " blank bytes, cut at " +
                         std::to_string(cut));
            ASSERT_GE(ExecuteSql(Archive_db, "DELETE FROM readings"), 0) << GetLastErrorText();
            for (const std::string &bytes : {before + last.substr(0, cut), before + last}) {
                ArchiveImport result{-1, -1};
                ASSERT_EQ(ArchiveDownload("12-06-2026.txt", bytes.data(),
                                          static_cast<long>(bytes.size()), 0, 1, &result),
                          0)
                    << Archive_problem;
            }
            const std::vector<ArchivedReading> readings = readingsOf(20261206);
            ASSERT_EQ(readings.size(), 3u);
            EXPECT_EQ(readings.back(), whole);
        }
    }
}

// A record whose form word was lost on the line but which ended is whole:
// it is kept, with no form given, at the end of a download as anywhere.
TEST_P(Importing, AWholeRecordWithoutItsFormIsKept) {
    const std::string date = "2026/12/06";
    const std::string download = CountHeader("002") +
                                 AnalyserRecord(1, "60.1", "Whole Bean", date, "09:00:01") +
                                 AnalyserRecord(2, "105.3", "W#ole Bean", date, "09:00:02");
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ArchiveDownload("12-06-2026.txt", download.data(), static_cast<long>(download.size()),
                              0, 1, &result),
              0)
        << Archive_problem;
    EXPECT_EQ(result.added, 2);
    const std::vector<ArchivedReading> readings = readingsOf(20261206);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings.back(),
              (ArchivedReading{20261206, 90002, 1053, 'N', 2, "12-06-2026.txt", 1, 0}));
}

// Another program (a second Kesto, a backup) holds the archive for writing:
// the import waits a moment, then says so and adds nothing; the log file
// keeps the readings and the import can be done again later.
TEST_P(Importing, ALockedArchiveSaysSoAndTheImportCanBeDoneAgain) {
    WriteWholeFile("12-05-2026.txt", DownloadOf(30, "2026/12/05"));
    WriteWholeFile("12-06-2026.txt", DownloadOf(50, "2026/12/06"));
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ImportLogFile("12-05-2026.txt", &result), 0) << Archive_problem;

    const int other = onServer() ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0)
                                 : OpenDatabase(KESTO_DB_SQLITE, location().c_str(), 0);
    ASSERT_GT(other, 0) << GetLastErrorText();
    const std::vector<const char *> lock =
        onServer() ? std::vector<const char *>{"BEGIN", "LOCK TABLE readings IN EXCLUSIVE MODE"}
                   : std::vector<const char *>{"BEGIN IMMEDIATE"};
    for (const char *sql : lock)
        ASSERT_GE(ExecuteSql(other, sql), 0) << GetLastErrorText();

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ImportLogFile("12-06-2026.txt", &result), KESTO_ERR_IN_USE);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(kArchiveLockWaitMs - 100));
    EXPECT_LT(waited, std::chrono::milliseconds(kArchiveLockWaitMs + 3000));
    EXPECT_EQ(result.added, 0);
    EXPECT_TRUE(ProblemSays("Archive " + location() + ": locked by another program"));
    EXPECT_TRUE(ProblemSays(NotAdded("12-06-2026.txt")));
    EXPECT_EQ(readingCount(), 30) << "what the archive held is still there, and readable";

    ASSERT_GE(ExecuteSql(other, "ROLLBACK"), 0) << GetLastErrorText();
    CloseDatabase(other);
    ASSERT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 50);
    EXPECT_EQ(Archive_problem, "") << "a call that succeeds leaves no message behind";
    EXPECT_EQ(readingCount(), 80);
}

// A server drops connections when it restarts or its keeper ends them.
using LostServer = ArchiveTest;
INSTANTIATE_TEST_SUITE_P(Server, LostServer, testing::Values(Backend::kPostgres), BackendName);

// Ends the archive's session from a second connection, as the server's
// keeper does, and waits until it is gone.
void endArchiveSession(const std::string &connection) {
    const long long pid = CountOf(Archive_db, "SELECT pg_backend_pid()");
    ASSERT_GT(pid, 0) << GetLastErrorText();
    const int keeper = OpenDatabase(KESTO_DB_POSTGRESQL, connection.c_str(), 0);
    ASSERT_GT(keeper, 0) << GetLastErrorText();
    const std::string end = "SELECT pg_terminate_backend(" + std::to_string(pid) + ")";
    EXPECT_GE(ExecuteSql(keeper, end.c_str()), 0) << GetLastErrorText();
    const std::string alive =
        "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = " + std::to_string(pid);
    for (long long left = 1; left != 0;) {
        left = CountOf(keeper, alive.c_str());
        ASSERT_GE(left, 0) << GetLastErrorText();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    CloseDatabase(keeper);
}

// The archive finds its connection gone only when it uses it: the call
// that does reaches the server again and does its work there.
TEST_P(LostServer, TheCallThatFindsItGoneReachesItAgain) {
    WriteWholeFile("12-05-2026.txt", DownloadOf(30, "2026/12/05"));
    WriteWholeFile("12-06-2026.txt", DownloadOf(50, "2026/12/06"));
    ArchiveImport result{-1, -1};
    ASSERT_EQ(ImportLogFile("12-05-2026.txt", &result), 0) << Archive_problem;

    endArchiveSession(connection_);
    EXPECT_EQ(ImportLogFile("12-06-2026.txt", &result), 0) << Archive_problem;
    EXPECT_EQ(result.added, 50);
    EXPECT_EQ(Archive_problem, "");

    endArchiveSession(connection_);
    std::vector<ArchivedReading> readings;
    EXPECT_EQ(ArchivedReadings(20261205, 20261206, readings), 0) << Archive_problem;
    EXPECT_EQ(readings.size(), 80u);
}

// A file where the archive should be, or a server that is not there: the
// reason, and nothing set aside or made.
TEST_P(Importing, AnArchiveThatCannotBeOpenedSaysWhy) {
    WriteWholeFile("12-06-2026.txt", DownloadOf(5, "2026/12/06"));
    std::string where;
    if (onServer()) {
        const std::string unreachable =
            "host=" + data_.path() + " port=5432 user=kesto dbname=kesto password=secret";
        ASSERT_EQ(SetSettingText(kArchiveConnectionSetting, unreachable.c_str()), 0);
        where = "the archive server (host=" + data_.path();
    } else {
        std::filesystem::create_directory(kArchiveFileName);
        where = location();
    }
    ArchiveImport result{-1, -1};
    EXPECT_EQ(ImportLogFile("12-06-2026.txt", &result), KESTO_ERR_CANNOT_OPEN);
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(Archive_problem.rfind("Archive " + where, 0), 0) << Archive_problem;
    EXPECT_TRUE(ProblemSays(NotAdded("12-06-2026.txt")));
    EXPECT_EQ(Archive_problem.find("secret"), std::string::npos) << "no password is shown";
    EXPECT_EQ(Archive_db, 0);
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(data_.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected =
        onServer() ? std::vector<std::string>{"12-06-2026.txt"}
                   : std::vector<std::string>{"12-06-2026.txt", kArchiveFileName};
    EXPECT_EQ(names, expected);
}

} // namespace
