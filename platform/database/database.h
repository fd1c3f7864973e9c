// The database the measurement archive is kept in: an SQLite file, or a
// PostgreSQL server that several lab computers share, through one set of
// calls. Callers write SQL that both accept (plain CREATE TABLE, INSERT ...
// ON CONFLICT DO NOTHING, ? for each value), and this layer hides the rest:
// how each is opened and tuned, how each reports a lock or a damaged file.
//
//   int db = OpenDatabase(KESTO_DB_SQLITE, "/home/lab/kesto-data/kesto-archive.sqlite", 1000);
//   int add = PrepareStatement(db, "INSERT INTO t (a, b) VALUES (?, ?) ON CONFLICT DO NOTHING");
//   BeginTransaction(db);
//   BindInt(add, 0, 7);
//   BindText(add, 1, "W");
//   int added = RunStatement(add);     // 1, or 0 when the row was there
//   CommitTransaction(db);
//
//   int rows = PrepareStatement(db, "SELECT a, b FROM t WHERE a >= ?");
//   BindInt(rows, 0, 5);
//   RunStatement(rows);
//   long long a = 0;
//   while (NextRow(rows) == 1)
//       ColumnInt(rows, 0, &a);
//   CloseDatabase(db);                 // its statements go with it
//
// Databases and statements are named by handles above 0. A failing call
// returns a negative code of status.h and leaves the reason, with the
// database's own words, in GetLastErrorText(). Codes with a meaning of
// their own here:
//   KESTO_ERR_CANNOT_OPEN  the file cannot be made or opened, the server not reached or
//                          its connection lost (a new one may reach it again)
//   KESTO_ERR_IN_USE       another connection holds a lock for longer than the wait
//   KESTO_ERR_DAMAGED      an SQLite file that is no database or fails its check
//   KESTO_ERR_TOO_NEW      a schema of a version later than the caller knows
//   KESTO_ERR_BAD_HANDLE   no open database or statement with this handle
#pragma once

#include "status.h"

#include <cstddef>
#include <string>

enum DatabaseKind {
    KESTO_DB_SQLITE = 1,     // `where` is the file's path; it is made when missing
    KESTO_DB_POSTGRESQL = 2, // `where` is a libpq connection string: "host=... dbname=..."
                             // or "postgresql://...", a ";" only in host, dbname, user
                             // or password
};

// Opens the database and returns its handle.
//
// An SQLite file is put in write-ahead-log mode (readers never wait for a
// writer, and a commit is not flushed to disk until a checkpoint, which
// still keeps every committed transaction whole through a power cut), and
// is checked (PRAGMA quick_check) before it is used.
// A PostgreSQL connection gives up after 3 s when the string names no
// connect_timeout of its own.
//
// A statement that finds a table locked by another connection waits up to
// `lockWaitMs` for it, then fails with KESTO_ERR_IN_USE.
int OpenDatabase(int kind, const char *where, int lockWaitMs);
// The words messages use for a database: the file's path, or "the archive
// server (...)" with its connection string, the password left out.
std::string DatabaseLocation(int kind, const char *where);
// Closes the database and frees its statements.
int CloseDatabase(int db);

// Runs one SQL statement with no values to bind; returns the rows it
// changed (0 for a statement that changes none).
int ExecuteSql(int db, const char *sql);

// Prepares one statement (? for each value) and returns its handle.
int PrepareStatement(int db, const char *sql);
// Binds value number `index` (from 0) for the next RunStatement.
int BindInt(int statement, int index, long long value);
int BindText(int statement, int index, const char *text);
// Runs the statement with the values bound; returns the rows it changed, 0
// for a query, whose rows NextRow then steps through.
int RunStatement(int statement);
// Moves to the query's next row: 1 when there is one, 0 after the last.
int NextRow(int statement);
// Column `column` (from 0) of the current row: 1 with the value, 0 for NULL
// (the value is then 0 or "").
int ColumnInt(int statement, int column, long long *value);
int ColumnText(int statement, int column, std::string &text);
int FreeStatement(int statement);

// One transaction: everything between Begin and Commit is kept together or,
// after a failure, a Rollback or a power cut, not at all.
int BeginTransaction(int db);
int CommitTransaction(int db);
int RollbackTransaction(int db);

// --- Schema versions ---------------------------------------------------------
// A schema grows by steps that are never changed once released: step 1
// makes version 1 from an empty database, step n makes version n from
// version n - 1. The version reached is kept in a table schema_version.
struct SchemaStep {
    const char *const *statements; // run in order; a null ends the list
};

// Brings the database to version `count` by running the steps it has not
// had, each in a transaction of its own together with the new version
// number, so that a failing step leaves the version before it. Returns the
// version the database had (0 for an empty one); KESTO_ERR_TOO_NEW, with
// nothing changed, when it has a later version than `count`. Programs
// that bring one database up at once take the steps in turn, each under a
// write lock from the version read under it: one makes a step, the others
// find it made.
int UpgradeSchema(int db, const SchemaStep *steps, int count);
// The version a database has, 0 when it has none yet.
int SchemaVersion(int db);

// --- SQLite files ------------------------------------------------------------
// Renames the SQLite file `file`, with its "-wal" and "-shm" companions when
// present, to `aside` (and `aside` + "-wal", "-shm"), so that it can still be
// opened there. The file must be closed. Fails with nothing renamed when
// `aside` exists.
int SetDatabaseFileAside(const char *file, const char *aside);
