// A PostgreSQL server of the test process's own, for the archive's tests:
// made with initdb in a temporary folder and listening only on a Unix
// socket there, started at the first test that asks for it and stopped when
// the tests end (or, should the test process die, by the parent-death
// signal it is started with).
//
// PostgreSQL refuses to run as root. A test run as root (as CI runs them)
// runs the server as the unprivileged user "postgres" of Debian's package,
// or "nobody" without it, and hands it the folder; any other user runs it
// as itself.
#pragma once

#include <string>

// The shared server, started on the first call. Its connection strings
// name a fresh database each: "host=/tmp/... port=5432 user=kesto dbname=...".
// "" when it could not start; `why` then says why and `missing` whether
// the server's programs are not installed at all.
std::string FreshPostgresDatabase(std::string *why, bool *missing);
