// Internal to the archive: what its calls share.
#pragma once

#include <functional>
#include <string>

// After a call of the database service failed with `code` for `reason`
// (its GetLastErrorText()): makes Archive_problem the operator's message,
// the reason followed by `consequence` ("The readings of ... were not
// added; ..."), and returns `code`. A damaged file is closed and set aside
// first, and the message says where it went.
int ArchiveFailed(int code, const std::string &reason, const std::string &consequence);

// OpenArchive, with `consequence` after the reason when it fails.
int OpenArchiveFor(const std::string &consequence);

// Opens the archive and runs `attempt` on it, which returns what the call
// returns: a negative code with its reason in `reason`, after undoing what
// it began. A server's connection that went away (the server restarted,
// or its keeper ended the session) is found only when it is used; the
// archive is then opened anew and `attempt` run once more, so it must be
// one that can be run twice. A failure makes Archive_problem as
// ArchiveFailed does, `consequence` after it.
int OnArchive(const std::string &consequence,
              const std::function<int(std::string &reason)> &attempt);
