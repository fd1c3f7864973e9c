// The database service under the archive, on both kinds: schema steps.
#include "archive_fixture.h"

#include "database.h"

#include <gtest/gtest.h>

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

} // namespace
