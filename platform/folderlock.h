// One program per data folder.
//
// The program writes its log files into the folder it runs in, and picks the
// next free name of the day from what it finds there; two programs in one
// folder would write into the same file. The first program to start takes
// the folder with a lock file; a second one is refused and told who holds it.
//
// The lock file names the holding process (its id, program name and host).
// A lock left behind by a process that no longer runs on this host (a crash,
// a kill, a reboot) is taken over at the next start; a lock held from another
// host is never taken over, as this host cannot tell whether it still runs.
#pragma once

#include "status.h"

#include <cstddef>

// The lock file's name inside the locked folder.
inline constexpr char kFolderLockFileName[] = "kesto.lock";

// Takes `folder` for this process until UnlockDataFolders or the end of the
// process. Returns 0 when taken. Returns KESTO_ERR_IN_USE when a live process
// holds it, even this one (a second lock of one folder is refused); `holder`
// (capacity `size`, always terminated, cut to fit) then names that process:
// "kesto, process 12345 on host lab-pc". Returns KESTO_ERR_FAIL when the lock
// file cannot be made (a missing or read-only folder), `holder` then empty.
// Either way GetLastErrorText() says why.
int LockDataFolder(const char *folder, char *holder, std::size_t size);

// Releases every folder this process took and removes their lock files.
void UnlockDataFolders();
