// Databases, statements and transactions over Qt SQL: the QSQLITE and QPSQL
// drivers, Debian's libqt6sql6-sqlite and libqt6sql6-psql.
#include "database.h"
#include "database_p.h"

#include "status_p.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <regex>

using kesto::platform::failWith;

namespace kesto::platform::database {

namespace {

// "<where>: damaged (<why>)", in the operator's language.
std::string damaged(const std::string &where, const std::string &why) {
    return QCoreApplication::translate("KestoDatabase", "%1: damaged (%2)")
        .arg(QString::fromStdString(where), QString::fromStdString(why))
        .toStdString();
}

struct Statement {
    int db;
    std::unique_ptr<QSqlQuery> query;
};

std::map<int, Connection> databases;
std::map<int, Statement> statements;
// One count for both, so that a statement's handle is never a database's.
int lastHandle = 0;

// SQLite's primary result codes, which Qt passes on as the native code.
enum {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteCorrupt = 11,
    kSqliteCantOpen = 14,
    kSqliteNotADatabase = 26
};

int sqliteResult(const QString &native) {
    switch (native.toInt() & 0xff) {
    case kSqliteBusy:
    case kSqliteLocked:
        return KESTO_ERR_IN_USE;
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        return KESTO_ERR_DAMAGED;
    case kSqliteCantOpen:
        return KESTO_ERR_CANNOT_OPEN;
    default:
        return KESTO_ERR_FAIL;
    }
}

// PostgreSQL names its errors by SQLSTATE: 55P03 a lock not granted within
// lock_timeout, 40P01 a deadlock, XX001 and XX002 damaged data or index.
// Class 08 is a lost or refused connection, and 57P01 to 57P05 a session
// the server ended (shut down, crashed, its keeper ended it, ...): either
// way the connection is gone, and only a new one reaches the server again.
// So is an error on a connection libpq no longer holds open, which often
// comes without any SQLSTATE.
int postgresResult(const QString &native, bool open) {
    if (native == QLatin1String("55P03") || native == QLatin1String("40P01"))
        return KESTO_ERR_IN_USE;
    if (native.startsWith(QLatin1String("08")) || native.startsWith(QLatin1String("57P0")) || !open)
        return KESTO_ERR_CANNOT_OPEN;
    if (native == QLatin1String("XX001") || native == QLatin1String("XX002"))
        return KESTO_ERR_DAMAGED;
    return KESTO_ERR_FAIL;
}

// The database's own words, on one line: PostgreSQL's come as
// "ERROR:  text\n(SQLSTATE)" ("FATAL:" when it ends the session), libpq's
// connection failures on several lines. A connection found closed may
// bring none.
std::string wordsOf(const QSqlError &error, bool open) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const QLatin1String severity : {QLatin1String("ERROR:"), QLatin1String("FATAL:")})
        if (text.startsWith(severity))
            text = text.mid(severity.size()).trimmed();
    if (text.isEmpty() && !open)
        text = QCoreApplication::translate("KestoDatabase", "the connection to the server is lost");
    return text.toStdString();
}

// A connection string without its password, which no message may show:
// "password=..." of the keyword form, a URI's "user:...@" and its query's
// "password=...". libpq ends a URI's user and password at the first '@'
// or '/', and so does this.
std::string shownServer(const std::string &where) {
    static const std::regex keyword(R"((^|\s)password\s*=\s*('([^'\\]|\\.)*'|\S*))");
    static const std::regex userinfo(R"(^(postgres(ql)?://[^@/:]*:)[^@/]*@)");
    static const std::regex query(R"(([?&]password=)[^&]*)");
    const std::string shown =
        IsConnectionUri(where)
            ? std::regex_replace(std::regex_replace(where, userinfo, "$1...@"), query, "$1...")
            : std::regex_replace(where, keyword, "$1password=...");
    return "the archive server (" + shown + ")";
}

// Whether `file`, when it holds anything, begins as every SQLite database
// does. SQLite itself would find out too, but by then it has deleted the
// -wal and -shm beside a file it cannot read, which may hold the newest
// readings of a damaged archive.
bool looksLikeSqlite(const char *file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return true; // missing or unreadable: SQLite says which
    char header[100] = {};
    in.read(header, sizeof header);
    const std::streamsize got = in.gcount();
    static constexpr char kMagic[] = "SQLite format 3"; // and its zero byte
    return got == 0 || (got == sizeof header && std::equal(kMagic, kMagic + 16, header));
}

bool validKind(int kind) {
    return kind == KESTO_DB_SQLITE || kind == KESTO_DB_POSTGRESQL;
}

// "<shown>: <why>" as the last error, with KESTO_ERR_CANNOT_OPEN.
int cannotOpen(const std::string &shown, const QString &why) {
    return failWith(KESTO_ERR_CANNOT_OPEN, shown + ": " + why.toStdString());
}

// A keyword's value as libpq reads it between quotes.
QString quotedValue(const std::string &value) {
    QString text = QString::fromStdString(value);
    text.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
    return u'\'' + text + u'\'';
}

// Qt's driver hands its connect options to libpq behind a space, and with
// every ';' made a space: a URI, which libpq reads only as the whole string,
// would never reach it as one, nor a password with a ';'. So the string is
// read here and handed on as keywords, each value quoted. Qt quotes the
// four it has setters for itself, ';' and all; any other value with a ';'
// is refused, as it would reach the server changed. The program's own
// connect_timeout comes first, since libpq takes a later keyword over it.
int configureServer(QSqlDatabase &db, const char *where, const std::string &shown) {
    Keywords keywords;
    if (!ReadConnectionString(where, keywords))
        return cannotOpen(shown, QCoreApplication::translate(
                                     "KestoDatabase", "the connection string cannot be read: write "
                                                      "keywords (host=... dbname=...) or a "
                                                      "postgresql:// address"));
    using Setter = void (QSqlDatabase::*)(const QString &);
    static const std::map<std::string, Setter> setters = {
        {"host", &QSqlDatabase::setHostName},
        {"dbname", &QSqlDatabase::setDatabaseName},
        {"user", &QSqlDatabase::setUserName},
        {"password", &QSqlDatabase::setPassword}};
    QString options = QStringLiteral("connect_timeout=3");
    for (const auto &[name, value] : keywords) {
        if (const auto setter = setters.find(name); setter != setters.end())
            (db.*setter->second)(QString::fromStdString(value));
        else if ((name + value).find(';') != std::string::npos)
            return cannotOpen(shown, QCoreApplication::translate(
                                         "KestoDatabase",
                                         "the connection string's %1 holds a \";\", which Qt's "
                                         "PostgreSQL driver would hand to the server as a space")
                                         .arg(QString::fromStdString(name)));
        else
            options += u' ' + QString::fromStdString(name) + u'=' + quotedValue(value);
    }
    db.setConnectOptions(options);
    return 0;
}

int configure(QSqlDatabase &db, const Connection &entry, const char *where, int lockWaitMs) {
    if (entry.kind == KESTO_DB_POSTGRESQL)
        return configureServer(db, where, entry.shown);
    db.setDatabaseName(QString::fromUtf8(where));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
    return 0;
}

// Adds Qt's connection for `entry` and opens it: 0, or the code with the
// reason.
int openConnection(const Connection &entry, const char *where, int lockWaitMs) {
    const char *driver = entry.kind == KESTO_DB_SQLITE ? "QSQLITE" : "QPSQL";
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(driver), entry.name);
    if (!db.isValid())
        return failWith(KESTO_ERR_SUPP, std::string("Qt's ") + driver +
                                            " database driver is not installed (Debian "
                                            "packages libqt6sql6-sqlite, libqt6sql6-psql)");
    if (const int status = configure(db, entry, where, lockWaitMs); status < 0)
        return status;
    if (db.open())
        return 0;
    // A database that did not open cannot be opened, unless the driver's
    // words say it is locked or damaged.
    const int code = failOn(entry, db.lastError(), "opening");
    return code == KESTO_ERR_FAIL ? failWith(KESTO_ERR_CANNOT_OPEN, GetLastErrorText()) : code;
}

// Write-ahead logging: a reader never waits for a writer. Each commit is
// flushed to the disk before it returns (synchronous=FULL), so that a power
// cut loses at most the transaction it interrupts; NORMAL would flush only
// at checkpoints and could lose the last ones committed.
int prepareSqlite(int db, const Connection &entry) {
    std::string mode;
    int status = firstValue(db, "PRAGMA journal_mode=WAL", nullptr, &mode);
    if (status >= 0 && mode != "wal")
        return failWith(KESTO_ERR_FAIL,
                        entry.shown + ": cannot keep a write-ahead log (" + mode + " mode)");
    if (status >= 0)
        status = ExecuteSql(db, "PRAGMA synchronous=FULL");
    std::string check;
    if (status >= 0)
        status = firstValue(db, "PRAGMA quick_check", nullptr, &check);
    if (status >= 0 && check != "ok")
        return failWith(KESTO_ERR_DAMAGED, damaged(entry.shown, check));
    return status < 0 ? status : 0;
}

int preparePostgres(int db, int lockWaitMs) {
    // PostgreSQL reads a lock_timeout of 0 as no limit; SQLite's 0 is no wait.
    const std::string wait = "SET lock_timeout = " + std::to_string(std::max(1, lockWaitMs));
    int status = ExecuteSql(db, wait.c_str());
    // Its notices ("relation exists, skipping") would go to standard error.
    if (status >= 0)
        status = ExecuteSql(db, "SET client_min_messages = warning");
    return status < 0 ? status : 0;
}

Statement *findStatement(int statement) {
    const auto found = statements.find(statement);
    if (found == statements.end()) {
        failWith(KESTO_ERR_BAD_HANDLE, "no open database statement " + std::to_string(statement));
        return nullptr;
    }
    return &found->second;
}

int failOnStatement(const Statement &statement, const char *doing) {
    return failOn(databases.at(statement.db), statement.query->lastError(), doing);
}

} // namespace

const Connection *find(int db) {
    const auto found = databases.find(db);
    if (found == databases.end()) {
        failWith(KESTO_ERR_BAD_HANDLE, "no open database " + std::to_string(db));
        return nullptr;
    }
    return &found->second;
}

int firstValue(int db, const char *sql, long long *number, std::string *text) {
    const int statement = PrepareStatement(db, sql);
    int status = statement < 0 ? statement : RunStatement(statement);
    if (status >= 0)
        status = NextRow(statement);
    if (status == 1 && number != nullptr)
        status = ColumnInt(statement, 0, number);
    if (status == 1 && text != nullptr)
        status = ColumnText(statement, 0, *text);
    if (statement > 0)
        FreeStatement(statement);
    return status;
}

QSqlDatabase connection(const Connection &db) {
    return QSqlDatabase::database(db.name, false);
}

int failOn(const Connection &db, const QSqlError &error, const char *doing) {
    const QString native = error.nativeErrorCode();
    // Only a server's connection can go away; an SQLite file stays open.
    const bool open = db.kind == KESTO_DB_SQLITE || connection(db).isOpen();
    const int code =
        db.kind == KESTO_DB_SQLITE ? sqliteResult(native) : postgresResult(native, open);
    const std::string words = wordsOf(error, open);
    if (code == KESTO_ERR_IN_USE)
        return failWith(
            code, QCoreApplication::translate("KestoDatabase", "%1: locked by another program (%2)")
                      .arg(QString::fromStdString(db.shown), QString::fromStdString(words))
                      .toStdString());
    if (code == KESTO_ERR_DAMAGED)
        return failWith(code, damaged(db.shown, words));
    return failWith(code, db.shown + ": " + doing + " failed: " + words);
}

} // namespace kesto::platform::database

using namespace kesto::platform::database;

int OpenDatabase(int kind, const char *where, int lockWaitMs) {
    if (!validKind(kind) || where == nullptr || where[0] == '\0' || lockWaitMs < 0)
        return failWith(KESTO_ERR_ARG);
    const int handle = ++lastHandle;
    const Connection entry{kind, QStringLiteral("kesto-database-%1").arg(handle),
                           DatabaseLocation(kind, where)};
    if (kind == KESTO_DB_SQLITE && !looksLikeSqlite(where))
        return failWith(KESTO_ERR_DAMAGED,
                        damaged(entry.shown, QCoreApplication::translate("KestoDatabase",
                                                                         "not an SQLite database")
                                                 .toStdString()));
    if (const int status = openConnection(entry, where, lockWaitMs); status < 0) {
        const std::string reason = GetLastErrorText();
        QSqlDatabase::removeDatabase(entry.name);
        return failWith(status, reason);
    }
    databases.emplace(handle, entry);
    const int status = kind == KESTO_DB_SQLITE ? prepareSqlite(handle, entry)
                                               : preparePostgres(handle, lockWaitMs);
    if (status < 0) {
        const std::string reason = GetLastErrorText();
        CloseDatabase(handle);
        return failWith(status, reason);
    }
    return handle;
}

std::string DatabaseLocation(int kind, const char *where) {
    const std::string text = where == nullptr ? "" : where;
    return kind == KESTO_DB_POSTGRESQL ? shownServer(text) : text;
}

int CloseDatabase(int db) {
    const Connection *entry = find(db);
    if (entry == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    std::erase_if(statements, [db](const auto &item) { return item.second.db == db; });
    const QString name = entry->name;
    databases.erase(db);
    {
        QSqlDatabase open = QSqlDatabase::database(name, false);
        open.close();
    }
    QSqlDatabase::removeDatabase(name);
    return 0;
}

namespace {

// The open database `db` to run `sql` on, or null with the code in `status`.
const Connection *forSql(int db, const char *sql, int &status) {
    const Connection *entry = find(db);
    status = entry == nullptr ? KESTO_ERR_BAD_HANDLE : sql == nullptr ? failWith(KESTO_ERR_ARG) : 0;
    return status == 0 ? entry : nullptr;
}

} // namespace

int ExecuteSql(int db, const char *sql) {
    int status = 0;
    const Connection *entry = forSql(db, sql, status);
    if (entry == nullptr)
        return status;
    QSqlQuery query(connection(*entry));
    if (!query.exec(QString::fromUtf8(sql)))
        return failOn(*entry, query.lastError(), "a statement");
    return query.isSelect() ? 0 : std::max(0, query.numRowsAffected());
}

int PrepareStatement(int db, const char *sql) {
    int status = 0;
    const Connection *entry = forSql(db, sql, status);
    if (entry == nullptr)
        return status;
    auto query = std::make_unique<QSqlQuery>(connection(*entry));
    query->setForwardOnly(true);
    if (!query->prepare(QString::fromUtf8(sql)))
        return failOn(*entry, query->lastError(), "preparing a statement");
    const int handle = ++lastHandle;
    statements.emplace(handle, Statement{db, std::move(query)});
    return handle;
}

int BindInt(int statement, int index, long long value) {
    Statement *found = findStatement(statement);
    if (found == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    if (index < 0)
        return failWith(KESTO_ERR_ARG);
    found->query->bindValue(index, QVariant(static_cast<qlonglong>(value)));
    return 0;
}

int BindText(int statement, int index, const char *text) {
    Statement *found = findStatement(statement);
    if (found == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    if (index < 0 || text == nullptr)
        return failWith(KESTO_ERR_ARG);
    found->query->bindValue(index, QVariant(QString::fromUtf8(text)));
    return 0;
}

int RunStatement(int statement) {
    Statement *found = findStatement(statement);
    if (found == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    if (!found->query->exec())
        return failOnStatement(*found, "a statement");
    return found->query->isSelect() ? 0 : std::max(0, found->query->numRowsAffected());
}

int NextRow(int statement) {
    Statement *found = findStatement(statement);
    if (found == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    if (found->query->next())
        return 1;
    return found->query->lastError().isValid() ? failOnStatement(*found, "reading a row") : 0;
}

namespace {

// Column `column` of the current row into `cell`: 1, 0 for NULL, or a
// negative code.
int columnValue(int statement, int column, QVariant &cell) {
    Statement *found = findStatement(statement);
    if (found == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    if (!found->query->isValid() || column < 0 || column >= found->query->record().count())
        return failWith(KESTO_ERR_ARG,
                        "no column " + std::to_string(column) + " in the current row");
    cell = found->query->value(column);
    return cell.isNull() ? 0 : 1;
}

using TransactionStep = bool (QSqlDatabase::*)();

int transactionStep(int db, TransactionStep step, const char *doing) {
    const Connection *entry = find(db);
    if (entry == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    QSqlDatabase open = connection(*entry);
    return (open.*step)() ? 0 : failOn(*entry, open.lastError(), doing);
}

} // namespace

int ColumnInt(int statement, int column, long long *value) {
    if (value == nullptr)
        return failWith(KESTO_ERR_ARG);
    *value = 0;
    QVariant cell;
    const int status = columnValue(statement, column, cell);
    if (status != 1)
        return status;
    bool whole = false;
    *value = cell.toLongLong(&whole);
    if (!whole)
        return failWith(KESTO_ERR_WRONG_KIND,
                        "column " + std::to_string(column) +
                            " holds no whole number: " + cell.toString().toStdString());
    return 1;
}

int ColumnText(int statement, int column, std::string &text) {
    text.clear();
    QVariant cell;
    const int status = columnValue(statement, column, cell);
    if (status == 1)
        text = cell.toString().toStdString();
    return status;
}

int FreeStatement(int statement) {
    if (findStatement(statement) == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    statements.erase(statement);
    return 0;
}

int BeginTransaction(int db) {
    return transactionStep(db, &QSqlDatabase::transaction, "beginning a transaction");
}

int CommitTransaction(int db) {
    return transactionStep(db, &QSqlDatabase::commit, "committing");
}

int RollbackTransaction(int db) {
    return transactionStep(db, &QSqlDatabase::rollback, "rolling back");
}
