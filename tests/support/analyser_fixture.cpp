/*
 * Extends ProgramTest with simulated analysers on pseudo-terminals. SetUp points XDG_DATA_HOME
 * into home_, so portsFolder() and the simulators' links stay inside the test. startAnalyser
 * collects simulators that TearDown stops before restoring the variable, and the other helpers
 * drive the panel's controls.
 */
#include "analyser_fixture.h"

#include "panel.h"
#include "panel_ids.h"
#include "programstate.h"
#include "testing.h"

#include <cstdlib>

void AnalyserTest::SetUp() {
    ProgramTest::SetUp();
    const char *previous = std::getenv("XDG_DATA_HOME");
    // An unset variable is kept as "".
    previousDataHome_ = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
}

void AnalyserTest::TearDown() {
    // The simulators are stopped before ProgramTest::TearDown discards the panel.
    for (SimProcess &analyser : analysers_)
        StopSim(analyser);
    setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
    ProgramTest::TearDown();
}

SimProcess &AnalyserTest::startAnalyser(int port, std::vector<std::string> args) {
    // The port options are put in front of the caller's arguments.
    args.insert(args.begin(), {"--port", std::to_string(port)});
    analysers_.push_back(StartSim(args, portsFolder()));
    EXPECT_GT(analysers_.back().pid, 0) << analysers_.back().error;
    return analysers_.back();
}

void AnalyserTest::connectAutomatically() {
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
}

void AnalyserTest::connectTo(int port) {
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, port);
    ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
}

void AnalyserTest::send(const std::string &command) {
    SetCtrlVal(mainPanel, PANEL_COMMAND, command.c_str());
    ASSERT_EQ(press(PANEL_SEND), 0);
}

bool AnalyserTest::runUntil(const std::function<bool()> &done, int timeoutMs) {
    return RunEventsUntilForTesting(done, timeoutMs);
}
