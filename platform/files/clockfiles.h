// The local clock, pausing, and the files the program reads and writes.
//
// File names follow the rule of the analyser's original host: trailing spaces
// are not part of a name, so "05-13-2021.txt   " names 05-13-2021.txt. Every
// call here that takes a name applies that rule.
//
// A failing call returns a negative code of status.h (OpenFile: null) and
// leaves "<name>: <the operating system's message>" in GetLastErrorText().
#pragma once

#include "status.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Current local date as MM-DD-YYYY and time as HH:MM:SS. The texts live in
// static buffers that the next call overwrites.
const char *DateStr();
const char *TimeStr();

// Library-error breaks are a development aid of the original run-time; here a
// failing call always just returns its code, so these only keep the calls.
void DisableBreakOnLibraryErrors();
void EnableBreakOnLibraryErrors();

// Returns 0 and the size when `name` is an existing file, KESTO_ERR_NOT_FOUND
// when there is none (a folder is none), KESTO_ERR_FAIL on another failure.
int CVI_GetFileSize(const char *name, long *size);
// Returns 1 and the size when `name` exists, 0 and size 0 when it does not
// (with the reason kept, as for a failure), KESTO_ERR_FAIL on another failure.
int GetFileInfo(const char *name, long *size);

// Loads the first `count` bytes of the file into `buffer`. Returns 0 when all
// of them were read, a negative code otherwise (the bytes not read are left
// as they were). The other arguments are kept for the original call's form and
// must be 0, 1, 0, 0, 0 (binary bytes, no separators).
int FileToArray(const char *name, void *buffer, int dataType, int count, int groups, int groupOrder,
                int layout, int fileType);

// Replaces `bytes` with the file's bytes from byte `offset` to its end, as
// many as are there while it is read: a file that grew or shrank since its
// size was taken gives what it holds now. Returns how many bytes were read,
// 0 when `offset` lies at or past the end. Returns a negative code when the
// file cannot be opened or read, or `offset` is negative; `bytes` is then
// empty, so nothing of an earlier load survives a failed one. A `limit` of
// 0 or more reads at most that many bytes.
long FileBytesFrom(const char *name, long offset, std::string &bytes, long limit = -1);

// fopen with the trailing-space rule for the name.
FILE *OpenFile(const char *name, const char *mode);

// --- One program per data folder ---------------------------------------------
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
// Releases `folder` alone, when this process took it.
void UnlockDataFolder(const char *folder);

// --- The data folder ---------------------------------------------------------
// The data folder is the current folder: log files and workbooks are named
// relative to it.

// The absolute path of the data folder in `folder` (capacity `size`, always
// terminated). 0, or a negative code when it does not fit or is gone.
int GetDataFolder(char *folder, std::size_t size);
template <std::size_t N> int GetDataFolder(char (&folder)[N]) {
    return GetDataFolder(folder, N);
}
// Makes `folder` the data folder. 0, or a negative code with nothing changed.
int SetDataFolder(const char *folder);

// Makes `folder` and every missing folder above it. 0 when it exists
// afterwards, a negative code (the reason in GetLastErrorText()) else.
int MakeFolder(const char *folder);

// The absolute path of the file `name` (trailing spaces are not part of it;
// a relative name counts from the data folder) in `path`. 0, or a negative
// code when it does not fit.
int GetFullPath(const char *name, char *path, std::size_t size);
template <std::size_t N> int GetFullPath(const char *name, char (&path)[N]) {
    return GetFullPath(name, path, N);
}

// The names of the files in `folder` (no folders, no path), in byte order.
// 0, or a negative code when the folder cannot be read.
int ListFolderFiles(const char *folder, std::vector<std::string> &names);
