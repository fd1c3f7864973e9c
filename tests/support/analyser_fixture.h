// The real panel talking to the simulated analyser on a pseudo-terminal.
//
// Each test gets a private ports folder (XDG_DATA_HOME points into a
// temporary folder), so the simulator's COM<n> links never meet the user's.
#pragma once

#include "program_fixture.h"
#include "sim_process.h"

#include <string>
#include <vector>

class AnalyserTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a simulator linked as COM<port>; fails the test when it cannot.
    SimProcess &startAnalyser(int port, std::vector<std::string> args);
    std::string portsFolder() const { return home_.path() + "/kesto/ports"; }

    void connectAutomatically();
    void connectTo(int port);
    void send(const std::string &command);
    // Runs the event loop (timer ticks included) until `done` or the time-out.
    bool runUntil(const std::function<bool()> &done, int timeoutMs);

    TempFolder home_;
    std::vector<SimProcess> analysers_;
    std::string previousDataHome_;
};
