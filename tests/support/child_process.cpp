/*
 * Runs test programs as children. StartChild forks, adjusts the environment, folder and output in
 * the child, then executes the program. WaitChild polls until the child ends or a deadline passes,
 * and it kills the child on time-out. RunChild wraps the program in a shell that sends standard
 * output and error into two files of a temporary folder, and it reads them back after WaitChild.
 */
#include "child_process.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

pid_t StartChild(const std::vector<std::string> &argv, const ChildOptions &options) {
    const pid_t pid = fork();
    // The parent gets the child's pid, or -1 when fork failed; only the child goes on below.
    if (pid != 0)
        return pid;
    for (const std::string &name : options.unsetEnv)
        unsetenv(name.c_str());
    for (const auto &[name, value] : options.setEnv)
        setenv(name.c_str(), value.c_str(), 1);
    // Exit status 127 makes a failed setup look like a failed start to WaitChild.
    if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0)
        _exit(127);
    if (options.quiet || !options.outputFile.empty()) {
        // The output file is truncated, and standard output and standard error both go to it.
        const int output = options.outputFile.empty() ? open("/dev/null", O_WRONLY)
                                                      : open(options.outputFile.c_str(),
                                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0)
            _exit(127);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
    }
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must be a path. It returns only on failure.
    execv(args[0], args.data());
    _exit(127);
}

int WaitChild(pid_t pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The killed child is reaped at once, so no zombie is left.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ChildRun RunChild(const std::vector<std::string> &argv, const ChildOptions &options,
                  int timeoutMs) {
    TempFolder io;
    // After "sh" takes $0, $1 and $2 are the two files. shift 2 leaves the program's own arguments
    // in "$@". exec replaces the shell, so the waited-on pid is the program itself. The shell's
    // redirections come after StartChild's and override them.
    std::vector<std::string> shell = {
        "/bin/sh", "-c",           "out=$1 err=$2; shift 2; exec \"$@\" >\"$out\" 2>\"$err\"",
        "sh",      io.file("out"), io.file("err")};
    shell.insert(shell.end(), argv.begin(), argv.end());
    const int status = WaitChild(StartChild(shell, options), timeoutMs);
    // Both files are read before io, and the folder with them, go out of scope.
    return {status, ReadWholeFile(io.file("out")), ReadWholeFile(io.file("err"))};
}
