// Starting and stopping the simulated analyser from a test.
//
//   SimProcess sim = StartSim({"--count", "3", "--baud", "0"}, dir);
//   // the simulator printed "ready COM1 /dev/pts/4" and dir/COM1 -> /dev/pts/4
//   ... open sim.slavePath (or sim.linkPath), talk to it ...
//   StopSim(sim);   // SIGTERM; returns its exit status, 0 when all went well
//
// Link `kesto_sim_process` to get this with the simulator's path built in.
// The simulator dies with the test process, so a failed test leaves none behind.
#pragma once

#include "file_bytes.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct SimProcess {
    pid_t pid = -1;        // -1 when it did not start
    std::string port;      // "COM1"
    std::string slavePath; // "/dev/pts/4"
    std::string linkPath;  // "<ports dir>/COM1", "" when no ports dir was given
    std::string error;     // why it did not start
};

// Path of the simulator built with the tests.
std::string SimulatorPath();

// Starts the simulator with `args` plus `--ports-dir portsDir` (none when
// `portsDir` is empty: it then uses HOME and XDG_DATA_HOME as inherited) and
// waits up to `timeoutMs` for its ready line. Check `pid` for success.
SimProcess StartSim(const std::vector<std::string> &args, const std::string &portsDir,
                    int timeoutMs = 10000);

// Asks the simulator to stop (SIGTERM) and reaps it. Returns its exit status,
// 128 + signal when killed, or -1 when there was no process.
int StopSim(SimProcess &sim);

// Waits up to `timeoutMs` for the simulator to end by itself. Returns its
// exit status as StopSim does, or -1 when it is still running.
int WaitSimExit(SimProcess &sim, int timeoutMs);

// Runs the simulator to its end (for --help and bad command lines); fills
// `output` with what it printed on stdout. Returns its exit status.
int RunSimToExit(const std::vector<std::string> &args, std::string &output);
