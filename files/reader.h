// Reading a measurement file back into the series.
#pragma once

#include "globals.h"

// Reads the file named in `path` (a zero-terminated name in a 260-character
// buffer; trailing spaces are not part of the name) into the series and
// shows the path on the main panel. A missing or unreadable file yields
// empty series.
void ReadFileAndPlot(const char (&path)[kPathSize]);

// Callback of the read-file button: asks for a ".txt" file and reads it.
int Read_File(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2);
