// Reading a measurement file back into the series.
//
// The reader fills the series, No_Size and Read_file_path, lists the file's
// downloads in Read_file_downloads (see downloads.h), tells in Read_download
// which of them the series hold, and counts the read in Series_reads; it
// shows nothing. The shell has the view show the series after every
// callback that read.
#pragma once

#include "programstate.h"

// Reads the file named in `path` (a zero-terminated name in a 260-character
// buffer; trailing spaces are not part of the name): lists all its
// downloads and reads the last into the series, which Read_download then
// names. A missing or unreadable file yields empty series, no downloads and
// Read_download 0.
void ReadFileAndPlot(const char (&path)[kPathSize]);

// As ReadFileAndPlot, for the log file during a download, where the current
// answer began at `answerStart` and the file may hold megabytes of earlier
// downloads: the series come from the bytes from `answerStart` to the end
// only, the last download among them as above. An `answerStart` at or past
// the end yields empty series (the path is still taken); a negative one
// reads the whole file.
//
// Read_file_downloads lists every download of the file all the same, without reading
// it whole on every call: the downloads before `answerStart` are listed once
// for the file and kept, for the same answer and for later ones (which list
// on from the last download kept), so a call costs what the answer's bytes
// cost, however long the file. Another path, an answer before the bytes kept,
// or bytes just before `answerStart` that differ from those listed (a file
// replaced under the same name) list the file from its start again. The
// answer's bytes before its first download (no header, no record) count to
// the download before it; an answer holding records before any header (an
// analyser that sent none) is a download of its own here, as it was
// received, where a read of the whole file would count it to the download
// before. Read_download is the last download, or 0 when the answer holds
// none yet.
void ReadDownloadAndPlot(const char (&path)[kPathSize], long answerStart);

// Reads download `number` (from 1) of Read_file_downloads, the downloads of
// the file last read, into the series, and makes it Read_download. Returns 0,
// or -1 with nothing changed when there is no such download or the file no
// longer reaches it. The file is read again from the download's start: the
// chosen download is what the file holds there now, up to where the next
// download listed begins (the last: up to the next header or the end), and
// its entry in Read_file_downloads is brought up to date.
int ReadChosenDownload(int number);

// Before the data folder changes: a Read_file_path relative to it (the log
// file a download was read from) becomes its full path, so that the series
// and their export still name the file they came from.
void AnchorReadFilePath();

// Callback of the read-file button: asks for a ".txt" file, in the folder
// of the file last chosen (remembered from run to run), and reads it.
int Read_File(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2);

// Callback of the download list: reads the download the operator chose, or
// the whole file afresh when it no longer holds that download.
int Choose_Download(int panel, int control, int event, void *callbackData, int eventData1,
                    int eventData2);
