// Internal to the database service: the open databases, and how a failure
// of either kind becomes a result code.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace kesto::platform::database {

struct Connection {
    int kind;          // KESTO_DB_SQLITE or KESTO_DB_POSTGRESQL
    QString name;      // Qt's connection name
    std::string shown; // the file, or the server without its password, for messages
};

// The open database `db`, or null with KESTO_ERR_BAD_HANDLE as the last error.
const Connection *find(int db);
QSqlDatabase connection(const Connection &db);

// The first column of the first row `sql` gives, as a number or a text
// (either may be null): 1 with it, 0 when there is no row or it is NULL,
// or a negative code.
int firstValue(int db, const char *sql, long long *number, std::string *text);

// The code and reason for `error` of `db`, `doing` what ("opening", ...),
// kept as the last error; returns the code.
int failOn(const Connection &db, const QSqlError &error, const char *doing);

// The keywords a libpq connection string sets, in order, read as libpq
// reads both its forms ("host=lab-db dbname=kesto",
// "postgresql://lab-db/kesto"): values unquoted and unescaped, a URI's
// parts percent-decoded. False when libpq could not read it.
using Keywords = std::vector<std::pair<std::string, std::string>>;
bool ReadConnectionString(const std::string &text, Keywords &keywords);
// Whether `text` is the URI form, "postgresql://" or "postgres://...".
bool IsConnectionUri(const std::string &text);

} // namespace kesto::platform::database
