/*
 * Runs a command through popen, gathers its stdout, and returns its exit code, or -1 when popen
 * fails or the command ends abnormally.
 */
#include "run_command.h"

#include <cstdio>
#include <sys/wait.h>

CommandOutput runCommand(const std::string &command) {
    CommandOutput result;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        result.output += buffer;
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
