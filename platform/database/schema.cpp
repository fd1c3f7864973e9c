// Schema versions: the steps a database has had, kept in schema_version.
#include "database.h"
#include "database_p.h"

#include "status_p.h"

#include <string>

using kesto::platform::failWith;
using namespace kesto::platform::database;

namespace {

// Whether the table schema_version exists: each kind lists its tables in a
// catalogue of its own.
int hasVersionTable(int db, int kind) {
    const char *sql =
        kind == KESTO_DB_SQLITE
            ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"
            : "SELECT COUNT(*) FROM information_schema.tables"
              " WHERE table_schema = current_schema() AND table_name = 'schema_version'";
    long long count = 0;
    const int status = firstValue(db, sql, &count, nullptr);
    return status < 0 ? status : count > 0 ? 1 : 0;
}

int runStatements(int db, const SchemaStep &step) {
    for (const char *const *sql = step.statements; sql != nullptr && *sql != nullptr; ++sql)
        if (const int status = ExecuteSql(db, *sql); status < 0)
            return status;
    return 0;
}

// Begins a transaction that holds a write lock from its start, so that no
// other program makes a step between this one's reading the version and
// its writing the next: SQLite's immediate transaction, and on PostgreSQL
// an advisory lock of the schema's own, as a fresh database has no table
// to lock yet.
int beginLocked(int db, int kind) {
    if (kind == KESTO_DB_SQLITE)
        return ExecuteSql(db, "BEGIN IMMEDIATE");
    const int status = BeginTransaction(db);
    if (status < 0)
        return status;
    return ExecuteSql(db, "SELECT pg_advisory_xact_lock(hashtext('kesto schema_version'))");
}

// Step `version` and the version number it reaches. Step 1 also makes the
// version table, so that a failing first step leaves the database as empty
// as it found it.
int runStep(int db, const SchemaStep &step, int version) {
    int status = 0;
    if (version == 1) {
        status = ExecuteSql(db, "CREATE TABLE schema_version (version INTEGER NOT NULL)");
        if (status >= 0)
            status = ExecuteSql(db, "INSERT INTO schema_version (version) VALUES (0)");
    }
    if (status >= 0)
        status = runStatements(db, step);
    const std::string reached = "UPDATE schema_version SET version = " + std::to_string(version);
    return status < 0 ? status : ExecuteSql(db, reached.c_str());
}

// Under the write lock, the version as it is now and, unless another
// program has brought it to `count` meanwhile, the step after it, as one
// transaction. `version` becomes the version reached.
int nextStep(int db, int kind, const SchemaStep *steps, int count, int &version) {
    int status = beginLocked(db, kind);
    const int found = status < 0 ? status : SchemaVersion(db);
    status = found < 0 ? found : found < count ? runStep(db, steps[found], found + 1) : 0;
    if (status >= 0)
        status = CommitTransaction(db);
    if (status < 0) {
        const std::string reason = GetLastErrorText();
        RollbackTransaction(db);
        const std::string step =
            found < 0 ? "" : " (schema step " + std::to_string(found + 1) + ")";
        return failWith(status, reason + step);
    }
    version = found < count ? found + 1 : found;
    return 0;
}

} // namespace

int SchemaVersion(int db) {
    const Connection *entry = find(db);
    if (entry == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    const int exists = hasVersionTable(db, entry->kind);
    if (exists <= 0)
        return exists;
    long long version = -1;
    const int status = firstValue(db, "SELECT version FROM schema_version", &version, nullptr);
    if (status < 0)
        return status;
    if (status == 0 || version < 0)
        return failWith(KESTO_ERR_DAMAGED, entry->shown + ": damaged (no schema version)");
    return static_cast<int>(version);
}

int UpgradeSchema(int db, const SchemaStep *steps, int count) {
    if (steps == nullptr || count < 1)
        return failWith(KESTO_ERR_ARG);
    const int had = SchemaVersion(db);
    if (had < 0)
        return had;
    if (had > count)
        return failWith(KESTO_ERR_TOO_NEW,
                        find(db)->shown + " has schema version " + std::to_string(had) +
                            ", later than version " + std::to_string(count) +
                            " that this program knows: a later Kesto program wrote it");
    const int kind = find(db)->kind;
    for (int version = had; version < count;)
        if (const int status = nextStep(db, kind, steps, count, version); status < 0)
            return status;
    return had;
}
