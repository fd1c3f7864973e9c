#include "archive_fixture.h"

#include "postgres_server.h"

#include "archive.h"
#include "programstate.h"

#include "analyser_records.h"
#include "clockfiles.h"
#include "database.h"
#include "settings.h"
#include "testing.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void ArchiveTest::SetUp() {
    ResetProgramState();
    CloseArchive();
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previous_ = here;
    ASSERT_EQ(chdir(data_.path().c_str()), 0);
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    if (!onServer())
        return;
    std::string why;
    bool missing = false;
    connection_ = FreshPostgresDatabase(&why, &missing);
    if (missing) {
        GTEST_SKIP() << "PostgreSQL is not installed here: " << why;
    }
    ASSERT_FALSE(connection_.empty()) << "the test server did not start: " << why;
    ASSERT_EQ(SetSettingText(kArchiveConnectionSetting, connection_.c_str()), 0);
}

void ArchiveTest::TearDown() {
    CloseArchive();
    ClearClockForTesting();
    unsetenv("XDG_CONFIG_HOME");
    if (!previous_.empty()) {
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
}

std::string ArchiveTest::location() const {
    return onServer() ? DatabaseLocation(KESTO_DB_POSTGRESQL, connection_.c_str())
                      : data_.file(kArchiveFileName);
}

long long ArchiveTest::readingCount() const {
    if (OpenArchive() < 0)
        return -1;
    return CountOf(Archive_db, "SELECT COUNT(*) FROM readings");
}

long long CountOf(int db, const char *sql) {
    const int statement = PrepareStatement(db, sql);
    long long count = -1;
    if (statement > 0 && RunStatement(statement) == 0 && NextRow(statement) == 1)
        ColumnInt(statement, 0, &count);
    if (statement > 0)
        FreeStatement(statement);
    return count;
}

std::string BackendName(const testing::TestParamInfo<Backend> &info) {
    return info.param == Backend::kSqlite ? "SQLite" : "PostgreSQL";
}

testing::AssertionResult ProblemSays(const std::string &words) {
    if (Archive_problem.find(words) != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the message \"" << Archive_problem << "\" does not say \"" << words << "\"";
}

std::string NotAdded(const std::string &what) {
    return "The readings of " + what + " were not added; they stay in the log file.";
}

std::string DownloadOf(int records, const std::string &date, int hour) {
    char count[8];
    std::snprintf(count, sizeof count, "%03d", records);
    std::string bytes = CountHeader(count);
    for (int number = 1; number <= records; ++number) {
        char time[16];
        char value[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, number / 60, number % 60);
        std::snprintf(value, sizeof value, "%d.%d", 50 + number % 30, number % 10);
        bytes +=
            AnalyserRecord(number, value, number % 2 == 1 ? "Whole Bean" : "Ground", date, time);
    }
    return bytes;
}
