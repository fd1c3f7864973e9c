// Program-wide state shared by the callbacks.
//
// There is one thread and callbacks never overlap, so these are plain
// variables with no locks. All start from their value at load; nothing is
// allocated at start-up.
#pragma once

#include <cstdio>

enum {
    kReadBufferSize = 15000, // one serial read; a chunk never exceeds the input queue
    kSendBufferSize = 500,   // command text, its line feed and the terminating zero
    kPathSize = 260          // every path the program holds
};

extern int mainPanel;                   // main: handle of the main panel
extern int com_port;                    // connection: the port in use (1 to 50)
extern int Connected_flag;              // connection: 1 after a handshake; TIMER reads only then
extern int open_status;                 // connection: status of the last port open, 0 = opened
extern int inputq;                      // connection: input queue size for every open
extern int outputq;                     // connection: output queue size for every open
extern char read_data[kReadBufferSize]; // connection and TIMER: every serial read fills it
extern char send_data[kSendBufferSize]; // SEND: the command and its line feed
extern int Receive_Line;                // SEND resets, TIMER counts the record marks received
extern int New_file;                    // TIMER clears it when it first chooses a log file
extern char Log_file_path[kPathSize];   // TIMER: name of the log file in use; QUIT appends to it
extern FILE *Log_file;                  // TIMER, QUIT: open only within one callback

// Returns every program-wide variable of every part of the program to its
// value at load, and forgets log bytes waiting to be written. Whatever state
// a part keeps between callbacks is reset here, so that no flag can be
// forgotten.
void ResetProgramState();
