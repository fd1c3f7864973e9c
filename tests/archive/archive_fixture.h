// What the archive's tests share: a fixture run once on an SQLite file and
// once on a PostgreSQL server, and log files to import.
#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

enum class Backend { kSqlite, kPostgres };

// Each test starts with the program state reset and the archive closed, in a
// data folder of its own (the current folder) with a configuration folder
// of its own; on PostgreSQL the setting names a fresh database of the
// shared test server. The archive is closed again at the end, and a clock
// a test set goes back to the system's.
class ArchiveTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool onServer() const { return GetParam() == Backend::kPostgres; }
    // The archive's location as ArchiveLocation() gives it.
    std::string location() const;
    // How many readings the archive holds, -1 when it cannot tell.
    long long readingCount() const;

    TempFolder data_;
    TempFolder config_;
    std::string connection_; // the server's connection string, "" on SQLite

private:
    std::string previous_;
};

std::string BackendName(const testing::TestParamInfo<Backend> &info);

// The one number a query gives on the database `db` (a count, a process
// id), -1 when it cannot tell:
//   CountOf(Archive_db, "SELECT COUNT(*) FROM readings")
long long CountOf(int db, const char *sql);

// Whether the operator's message, Archive_problem, says `words`:
//   EXPECT_TRUE(ProblemSays("locked by another program"));
testing::AssertionResult ProblemSays(const std::string &words);

// The sentence that ends the message of an import that failed.
std::string NotAdded(const std::string &what);

#define KESTO_ARCHIVE_BACKENDS(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Backends, suite,                                                      \
                             testing::Values(Backend::kSqlite, Backend::kPostgres), BackendName)

// One download as the analyser sends it: its count header and `records`
// records numbered from 1, taken on `date` ("2026/12/06") from `hour`
// o'clock one second apart, whole bean and ground by turns, their values
// 50.0 + (number % 30) tenths... so that no two of one download are alike.
std::string DownloadOf(int records, const std::string &date, int hour = 9);
