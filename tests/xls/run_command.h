// Running the readers that are separate programs.
#pragma once

#include <string>

struct CommandOutput {
    int status = -1;    // the shell's exit status; -1 when it could not start
    std::string output; // what it wrote to stdout
};

// Runs `command` with /bin/sh.
CommandOutput runCommand(const std::string &command);
