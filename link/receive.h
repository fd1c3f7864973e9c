// Receiving the measurement stream: the timer's work.
//
// The analyser answers a command with its record count, then the records:
//
//   Data:150\r\n
//   NO001 Date:2026/12/06 Time:09:05:03 Colour on: 65.3 Whole Bean     \r\n
//   NO002 ...
//
// Each record holds exactly one capital letter O, in its mark "NO", so the
// records received are counted by that letter against the count after
// "Data:", which must begin within the first 20 bytes received.
#pragma once

#include "programstate.h"

// Callback of the panel's timer: takes what has arrived, shows it, logs it,
// counts the records and reads the log file back.
int TIMER(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// A new command was sent, or a connection is attempted: the next bytes are
// a new answer, with its own count.
void ForgetAnnouncedCount();

// True while an answer is arriving and has not brought all the records it
// announced (or its count yet): each tick shows it again in place of any
// file read meanwhile.
bool DownloadInProgress();
