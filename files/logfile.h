// The measurement log file of a run: its name, and every byte received.
//
// A log file holds the analyser's stream exactly as it arrived, with nothing
// between chunks, and ends with a closing line (the time right-aligned in ten
// characters, two spaces, the date) written at the date change or at exit:
//
//   Data:002\r\n
//   NO001 Date:2026/12/06 Time:09:05:03 Colour on: 65.3 Whole Bean     \r\n
//   NO002 Date:2026/12/06 Time:09:05:09 Colour on: 71.0 Ground         \r\n
//     17:42:10  12-06-2026\n
//
// The file is named after the date, MM-DD-YYYY, plus zero to three letters I
// for the run of that date: 12-06-2026.txt, 12-06-2026I.txt, ...II.txt,
// ...III.txt. The name is held padded with spaces to 17 characters in
// Log_file_path. An existing file is never truncated: a name already taken
// is appended to.
//
// Writes that fail (a read-only folder, a full disk) lose nothing: the bytes
// are kept, in order, and written before anything else by the next write
// that can.
#pragma once

#include <string>

// A log file's name or path as the file system knows it, without the spaces
// Log_file_path pads it with.
std::string UnpaddedName(const std::string &name);

// The date and run a log file's name stands for: "12-06-2026II.txt" is run
// 2 (0 to 3, the letters I) of day 20261206 (yyyymmdd). False for a name
// (no folder) the program does not give its log files; the ending may be in
// any case, as a copy to another system may leave it.
bool LogFileNameDay(const char *name, int *day, int *run);

// First data of the run: takes the first free name of the date (I, II, then
// III whether free or not), creates the file, sets New_file to 0.
void ChooseFirstLogFile(const char *dateText);

// First data after the date changed: closes the file in use with the time
// and the new date, then moves to the new date's first name.
void MoveLogFileToNewDate(const char *timeText, const char *dateText);

// Appends `count` bytes to the file in use. Returns true when they and every
// byte kept from before are on disk.
bool AppendToLogFile(const char *bytes, int count);

// Writes the bytes kept from failed writes; true when none is left waiting.
bool WriteWaitingLogBytes();

// At exit: writes what is kept and the closing line with the current time
// and date to the file in use.
void CloseLogFileOfRun();

// Before the data folder changes: ends the file in use where it is, with
// every byte kept and its closing line, and has the next data start a new
// file, which then lies in the new folder. Bytes that still cannot be
// written are kept under their file's full path, so they reach it later.
// Nothing happens before the run's first data.
void EndLogFileForFolderChange();

// The length the file in use has once every kept byte is written: where the
// next byte received will stand in it.
long LogFileLength();

// Plain words on the last failed write ("" after a write that succeeded), and
// how many bytes wait to be written.
const char *LogFileProblem();
long LogFileBytesWaiting();
