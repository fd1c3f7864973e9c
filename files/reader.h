// Reading a measurement file back into the series.
//
// The reader fills the series, No_Size and Read_file_path, and counts the
// read in Series_reads; it shows nothing. The shell has the view show the
// series after every callback that read.
#pragma once

#include "programstate.h"

// Reads the last download in the file named in `path` (a zero-terminated
// name in a 260-character buffer; trailing spaces are not part of the name)
// into the series: the records after
// the file's last count header, or the whole file when it has none. A
// missing or unreadable file yields empty series.
void ReadFileAndPlot(const char (&path)[kPathSize]);

// As ReadFileAndPlot, but reads only the bytes from `answerStart` to the end
// of the file: for the log file during a download, where the current
// answer's place in the file is known and the file may hold megabytes of
// earlier downloads. Within those bytes the last download counts, as above.
// An `answerStart` at or past the end yields empty series (the path is still
// taken); a negative one reads the whole file.
void ReadDownloadAndPlot(const char (&path)[kPathSize], long answerStart);

// Reads download `number` (from 1) of Read_file_downloads, the downloads of
// the file last read, into the series, and makes it Read_download. Returns 0,
// or -1 with nothing changed when there is no such download. The file is
// read again: the chosen download is what the file holds now.
int ReadChosenDownload(int number);

// Callback of the read-file button: asks for a ".txt" file and reads it.
int Read_File(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2);

// Callback of the download list: reads the download the operator chose.
int Choose_Download(int panel, int control, int event, void *callbackData, int eventData1,
                    int eventData2);
