/*
 * Starts the simulator with its ports folder in dir, opens its port link raw, and lets a test send
 * a line and read until a condition holds or time runs out. The port is opened only if the process
 * started.
 */
#include "live_sim.h"

#include "stream_check.h"

#include <unistd.h>

LiveSim::LiveSim(const std::vector<std::string> &args) {
    process = StartSim(args, dir.path());
    if (process.pid > 0) {
        fd = OpenRawPort(process.linkPath);
    }
}

LiveSim::~LiveSim() {
    if (fd >= 0) {
        close(fd);
    }
    // dir is destroyed after this body, so the ports folder outlives StopSim.
    StopSim(process);
}

std::string LiveSim::handshake(std::size_t replyBytes, int timeoutMs) {
    WriteBytes(fd, "\nM-CON \n");
    auto enough = [replyBytes](const std::string &b) { return b.size() >= replyBytes; };
    return ReadUntil(fd, enough, timeoutMs).bytes;
}

ReadResult LiveSim::measure(int records, const std::string &command, int timeoutMs) {
    WriteBytes(fd, "\n" + command + "\n");
    auto enough = [records](const std::string &b) { return HasRecords(b, records); };
    return ReadUntil(fd, enough, timeoutMs);
}
