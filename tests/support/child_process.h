// Running a program of ours as a child process, as an operator would.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct ChildOptions {
    std::string workingFolder;                               // "" keeps the test's
    std::vector<std::pair<std::string, std::string>> setEnv; // added or replaced
    std::vector<std::string> unsetEnv;                       // removed
    bool quiet = false;          // its output goes to /dev/null, not to the test's
    std::string outputFile = ""; // when set, its output goes to this file instead
};

// Starts `argv[0]` with its arguments; returns its pid, -1 on failure.
pid_t StartChild(const std::vector<std::string> &argv, const ChildOptions &options);

// Waits up to `timeoutMs` for the child to end. Returns its exit status
// (0 to 255), 128 + the signal that ended it, or -1 when it was still running
// (it is then killed).
int WaitChild(pid_t pid, int timeoutMs);

// How a program run to its end went.
struct ChildRun {
    int status;      // as WaitChild gives it
    std::string out; // what it wrote to standard output
    std::string err; // and to standard error
};

// Runs `argv` as StartChild does and waits up to `timeoutMs` for it to end,
// its standard output and error caught apart (in files of a folder of
// their own, not pipes it could fill and stall on).
ChildRun RunChild(const std::vector<std::string> &argv, const ChildOptions &options, int timeoutMs);
