// Internal to the database service: the open databases, and how a failure
// of either kind becomes a result code.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <string>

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

} // namespace kesto::platform::database
