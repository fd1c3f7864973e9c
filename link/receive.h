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

#include "globals.h"

extern char read_Size_data[kReadBufferSize]; // the first bytes of the stream, for the count
extern int size_CNT;                         // bytes collected into read_Size_data
extern long Answer_start;    // TIMER: where the answer being received began in the log file
extern int Export_held_back; // TIMER: 1 while a complete download waits for its bytes to be written
extern int Log_problem_shown; // TIMER: 1 while the status line tells of a failed log write

// Callback of the panel's timer: takes what has arrived, shows it, logs it,
// counts the records and reads the log file back.
int TIMER(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// A new command was sent, or a connection is attempted: the next bytes are
// a new answer, with its own count.
void ForgetAnnouncedCount();
