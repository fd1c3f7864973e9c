// The analyser's side of the conversation, over the pseudo-terminal.
//
//   host: \n M-CON \n        ->  analyser: Connect\r\n
//   host: \n MEASURE \n      ->  analyser: Data:150\r\nNO001 Date:...  (a stream)
//   host: \n \n              ->  (nothing: an empty command is ignored)
//
// Input is taken a line at a time. The line "M-CON" (blanks around it do not
// matter) is the handshake; any other non-empty line is a command, and every
// command starts a new stream, numbered from 1.
#pragma once

#include "byte_log.h"
#include "paced_writer.h"
#include "pty_port.h"
#include "stream.h"

#include <cstddef>
#include <string>
#include <vector>

namespace sim {

struct ReplySettings {
    std::string text = "Connect\r\n";
    std::vector<std::size_t> pieces; // sizes of the parts sent apart; empty: all at once
    int pieceGapMs = 150;            // pause between parts
    int delayMs = 0;                 // pause before the first part
    bool silent = false;             // never answer, as a port with no analyser
};

struct SessionSettings {
    ReplySettings reply;
    StreamSettings stream;
    long baud = 19200;
    ChunkSpec chunks;
    bool exitAfterStream = false;
    bool verbose = false;
};

// Splits the host's bytes into lines at each "\n"; a "\r" before it and any
// blanks around the text are dropped.
class LineSplitter {
public:
    // Adds bytes and returns the lines they complete.
    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string partial_;
};

// Plays the analyser until a stop is requested, the hang-up fault ends the
// line, or (with exitAfterStream) the first stream has been read.
// Returns the exit status: 0, or 1 when the line failed.
int runSession(const SessionSettings &settings, PtyPort &port, ByteLog &sent, ByteLog &received);

// The handshake reply cut into the parts --reply-pieces asks for; bytes
// beyond the listed sizes form one last part.
std::vector<std::string> replyParts(const ReplySettings &reply);

} // namespace sim
