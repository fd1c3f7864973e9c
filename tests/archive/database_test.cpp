// The database service under the archive, on both kinds: schema steps, and
// the connection strings a server is named by.
#include "archive_fixture.h"

#include "archive.h"
#include "programstate.h"

#include "database.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Schema = ArchiveTest;
KESTO_ARCHIVE_BACKENDS(Schema);

const char *const kStep1[] = {"CREATE TABLE first_table (a INTEGER NOT NULL)", nullptr};
const char *const kStep2[] = {"CREATE TABLE second_table (b INTEGER NOT NULL)",
                              "INSERT INTO first_table (a) VALUES (1)",
                              "INSERT INTO no_such_table (c) VALUES (2)", nullptr};
const SchemaStep kSteps[] = {{kStep1}, {kStep2}};

// Each step and its version number are one transaction, its tables
// included: a step that fails midway leaves the database as the step
// before left it, and can be tried again.
TEST_P(Schema, AFailingStepLeavesTheVersionBeforeIt) {
    const int db = onServer()
                       ? OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0)
                       : OpenDatabase(KESTO_DB_SQLITE, data_.file("steps.sqlite").c_str(), 0);
    ASSERT_GT(db, 0) << GetLastErrorText();
    EXPECT_EQ(SchemaVersion(db), 0);
    EXPECT_EQ(UpgradeSchema(db, kSteps, 1), 0) << GetLastErrorText();
    EXPECT_EQ(SchemaVersion(db), 1);

    EXPECT_LT(UpgradeSchema(db, kSteps, 2), 0);
    EXPECT_NE(std::string(GetLastErrorText()).find("(schema step 2)"), std::string::npos)
        << GetLastErrorText();
    EXPECT_EQ(SchemaVersion(db), 1);
    EXPECT_LT(ExecuteSql(db, "SELECT b FROM second_table"), 0) << "its table went with it";
    EXPECT_EQ(ExecuteSql(db, "DELETE FROM first_table"), 0) << "and its row";

    EXPECT_EQ(UpgradeSchema(db, kSteps, 1), 1) << "a database at the version asked is left so";
    EXPECT_EQ(CloseDatabase(db), 0);
    EXPECT_EQ(SchemaVersion(db), KESTO_ERR_BAD_HANDLE);
}

// No message shows a password, in either form of connection string.
TEST(ServerLocation, LeavesThePasswordOut) {
    const struct {
        const char *connection;
        const char *shown; // within "the archive server (...)"
    } cases[] = {
        {"host=lab-db user=lab password=secret dbname=kesto",
         "host=lab-db user=lab password=... dbname=kesto"},
        {"host=lab-db password = 'se cr\\'et' dbname=kesto",
         "host=lab-db password=... dbname=kesto"},
        {"postgresql://lab:secret@lab-db:5432/kesto", "postgresql://lab:...@lab-db:5432/kesto"},
        {"postgres://lab:se:cr?et@lab-db/kesto", "postgres://lab:...@lab-db/kesto"},
        {"postgresql://lab@lab-db/kesto?sslmode=require&password=secret&port=5432",
         "postgresql://lab@lab-db/kesto?sslmode=require&password=...&port=5432"},
        {"postgresql://lab-db:5432/kesto?application_name=a:b@c",
         "postgresql://lab-db:5432/kesto?application_name=a:b@c"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DatabaseLocation(KESTO_DB_POSTGRESQL, c.connection),
                  std::string("the archive server (") + c.shown + ")");
}

using ServerConnection = ArchiveTest;
INSTANTIATE_TEST_SUITE_P(Server, ServerConnection, testing::Values(Backend::kPostgres),
                         BackendName);

// The value of `keyword` in the keyword form `connection`.
std::string valueOf(const std::string &connection, const std::string &keyword) {
    const std::size_t start = connection.find(keyword + "=") + keyword.size() + 1;
    return connection.substr(start, connection.find(' ', start) - start);
}

// `text` as a URI writes it: all but letters, digits and "-._~" as %XX.
std::string percentEncoded(const std::string &text) {
    std::string encoded;
    for (const char c : text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        encoded += std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-._~", c) != nullptr
                       ? std::string(1, c)
                       : std::string(hex);
    }
    return encoded;
}

std::string currentDatabase() {
    std::string name;
    const int statement = PrepareStatement(Archive_db, "SELECT current_database()");
    if (RunStatement(statement) == 0 && NextRow(statement) == 1)
        ColumnText(statement, 0, name);
    FreeStatement(statement);
    return name;
}

// Both forms of connection string reach the server as written: a URI, with
// the program's timeout joined to its query or not, and quotes, spaces,
// backslashes and ';' in a database's name or a password.
TEST_P(ServerConnection, EitherFormReachesTheServerAsWritten) {
    const std::string host = valueOf(connection_, "host");
    const std::string plain = valueOf(connection_, "dbname");
    const std::string odd = plain + ";a 'b\\c";
    const int keeper = OpenDatabase(KESTO_DB_POSTGRESQL, connection_.c_str(), 0);
    ASSERT_GT(keeper, 0) << GetLastErrorText();
    ASSERT_GE(ExecuteSql(keeper, ("CREATE DATABASE \"" + odd + "\"").c_str()), 0)
        << GetLastErrorText();
    CloseDatabase(keeper);
    const std::string uriHost = "kesto:se%3Bc%20ret@" + percentEncoded(host) + ":5432/";
    const struct {
        std::string connection;
        std::string database;
    } cases[] = {
        {"host=" + host + " port=5432 user=kesto dbname='" + plain + ";a \\'b\\\\c'" +
             " password = 'se;c ret'",
         odd},
        {"postgresql://" + uriHost + percentEncoded(odd), odd},
        {"postgresql://" + uriHost + plain + "?", plain},
        {"postgres://kesto@/" + plain + "?host=" + percentEncoded(host) +
             "&port=5432&connect_timeout=5",
         plain},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connection);
        CloseArchive();
        ASSERT_EQ(SetSettingText(kArchiveConnectionSetting, c.connection.c_str()), 0);
        ASSERT_EQ(OpenArchive(), 0) << Archive_problem;
        EXPECT_EQ(currentDatabase(), c.database);
    }
}

// What could not reach the server as written is refused, with the reason.
TEST_P(ServerConnection, AStringThatCannotReachTheServerSaysWhy) {
    const struct {
        std::string connection;
        const char *why;
    } cases[] = {
        {connection_ + " application_name='lab;1' password=secret",
         ": the connection string's application_name holds a \";\", which Qt's PostgreSQL "
         "driver would hand to the server as a space."},
        {connection_ + " password='secret", ": the connection string cannot be read: write "
                                            "keywords (host=... dbname=...) or a postgresql:// "
                                            "address."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connection);
        ASSERT_EQ(SetSettingText(kArchiveConnectionSetting, c.connection.c_str()), 0);
        EXPECT_EQ(OpenArchive(), KESTO_ERR_CANNOT_OPEN);
        EXPECT_TRUE(ProblemSays(ArchiveLocation() + c.why));
        EXPECT_EQ(Archive_problem.find("secret"), std::string::npos) << "no password is shown";
    }
}

} // namespace
