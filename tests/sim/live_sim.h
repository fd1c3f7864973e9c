// A running simulator with the test holding its port, gone at end of scope.
//
//   LiveSim sim({"--count", "3", "--baud", "0"});
//   ASSERT_TRUE(sim.ok()) << sim.process.error;
//   sim.handshake();                 // "Connect\r\n"
//   ReadResult r = sim.measure(3);   // "Data:003\r\nNO001 ..." up to record 3
#pragma once

#include "pty_client.h"
#include "sim_process.h"
#include "temp_folder.h"

#include <string>
#include <vector>

struct LiveSim {
    explicit LiveSim(const std::vector<std::string> &args);
    ~LiveSim();
    LiveSim(const LiveSim &) = delete;
    LiveSim &operator=(const LiveSim &) = delete;

    bool ok() const { return process.pid > 0 && fd >= 0; }

    // Sends the handshake and returns what came back within `timeoutMs`
    // once `replyBytes` bytes are in.
    std::string handshake(std::size_t replyBytes = 9, int timeoutMs = 3000);

    // Sends `command` and reads until `records` complete records are in.
    ReadResult measure(int records, const std::string &command = "MEASURE", int timeoutMs = 10000);

    TempFolder dir; // the ports folder, and room for --sent/--received files
    SimProcess process;
    int fd = -1; // the host's end, raw
};
