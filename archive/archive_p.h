// Internal to the archive: what its calls share.
#pragma once

#include <string>

// After a call of the database service failed with `code` for `reason`
// (its GetLastErrorText()): makes Archive_problem the operator's message,
// the reason followed by `consequence` ("The readings of ... were not
// added; ..."), and returns `code`. A damaged file is closed and set aside
// first, and the message says where it went.
int ArchiveFailed(int code, const std::string &reason, const std::string &consequence);

// OpenArchive, with `consequence` after the reason when it fails.
int OpenArchiveFor(const std::string &consequence);
