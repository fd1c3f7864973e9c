#include "sim_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Spawned {
    pid_t pid = -1;
    int out = -1; // read end of the child's stdout
};

// Forks and executes the simulator with stdout on a pipe.
Spawned spawnSim(const std::vector<std::string> &args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return {};
    }
    std::vector<std::string> words{SimulatorPath()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // A test that crashes or fails must not leave a simulator running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) {
            _exit(127);
        }
        dup2(fds[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

// Reads the child's stdout until end of file or the deadline, or with
// `firstLine` until the first line end.
std::string readOutput(int fd, Clock::time_point deadline, bool firstLine) {
    std::string text;
    while (!firstLine || text.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd pfd{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

int exitStatus(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// "ready COM1 /dev/pts/4\n" -> port and slave path.
bool parseReady(const std::string &line, SimProcess &sim) {
    std::istringstream in(line);
    std::string word;
    in >> word >> sim.port >> sim.slavePath;
    return word == "ready" && sim.port.starts_with("COM") && sim.slavePath.starts_with("/dev/");
}

} // namespace

std::string SimulatorPath() {
    return KESTO_SIM_PATH;
}

SimProcess StartSim(const std::vector<std::string> &args, const std::string &portsDir,
                    int timeoutMs) {
    std::vector<std::string> all = args;
    if (!portsDir.empty()) {
        all.insert(all.end(), {"--ports-dir", portsDir});
    }
    SimProcess sim;
    Spawned child = spawnSim(all);
    if (child.pid < 0) {
        sim.error = std::string("cannot start the simulator: ") + std::strerror(errno);
        return sim;
    }
    sim.pid = child.pid;
    std::string line =
        readOutput(child.out, Clock::now() + std::chrono::milliseconds(timeoutMs), true);
    // Later output, if any, goes nowhere; the simulator ignores SIGPIPE.
    close(child.out);
    if (!parseReady(line, sim)) {
        int status = StopSim(sim);
        sim.error =
            "no ready line (got '" + line + "', exit status " + std::to_string(status) + ")";
        return sim;
    }
    if (!portsDir.empty()) {
        sim.linkPath = portsDir + "/" + sim.port;
    }
    return sim;
}

int WaitSimExit(SimProcess &sim, int timeoutMs) {
    if (sim.pid <= 0) {
        return -1;
    }
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t done = waitpid(sim.pid, &status, WNOHANG);
        if (done == sim.pid) {
            sim.pid = -1;
            return exitStatus(status);
        }
        if (done < 0 && errno != EINTR) {
            sim.pid = -1;
            return -1;
        }
        if (Clock::now() >= deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int StopSim(SimProcess &sim) {
    if (sim.pid <= 0) {
        return -1;
    }
    kill(sim.pid, SIGTERM);
    int status = WaitSimExit(sim, 5000);
    if (sim.pid > 0) {
        kill(sim.pid, SIGKILL);
        status = WaitSimExit(sim, 5000);
    }
    return status;
}

int RunSimToExit(const std::vector<std::string> &args, std::string &output) {
    Spawned child = spawnSim(args);
    if (child.pid < 0) {
        return -1;
    }
    // A command line taken by mistake starts a simulator that never ends by
    // itself: the deadline turns that into a failed test, not a hung one.
    output = readOutput(child.out, Clock::now() + std::chrono::seconds(10), false);
    close(child.out);
    SimProcess sim;
    sim.pid = child.pid;
    int status = WaitSimExit(sim, 10000);
    return sim.pid > 0 ? StopSim(sim) : status;
}
