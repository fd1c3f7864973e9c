// The simulator's command line.
//
//   kesto-analyser-sim --port 3 --count 5 --baud 0 --fault stop-after:2
//
// Every option is listed once, with its help text, in options.cpp; --help
// prints that table, so an option cannot exist undocumented.
#pragma once

#include "protocol.h"

#include <cstdio>
#include <string>

namespace sim {

struct Options {
    int port = 1;         // the link is COM<port>
    std::string portsDir; // "" means the program's own ports folder
    SessionSettings session;
    std::string sentPath;     // copy of the streams sent, "" for none
    std::string receivedPath; // copy of every byte received, "" for none
};

enum class ParseResult { Run, Help, Version, Error };

// Fills `options` from the command line. On Error, `error` says why.
ParseResult parseOptions(int argc, char **argv, Options &options, std::string &error);

void printHelp(std::FILE *out);

} // namespace sim
