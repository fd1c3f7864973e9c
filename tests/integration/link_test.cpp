// Connecting and sending to the simulated analyser: the panel's states and
// the bytes the analyser sees on its side of the line.
#include "analyser_fixture.h"

#include "globals.h"

#include "panel.h"
#include "panel_ids.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class Link : public AnalyserTest {
protected:
    std::string received() const { return ReadWholeFile(folder_.file("received.bin")); }
};

TEST_F(Link, ConnectButtonFindsTheAnalyserAndEnablesSending) {
    startAnalyser(7, {"--received", folder_.file("received.bin")});
    connectAutomatically();
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_EQ(intValue(PANEL_COM_NUMBER), 7);
    EXPECT_TRUE(dimmed(PANEL_COM_NUMBER));
    EXPECT_FALSE(visible(PANEL_NOT_CONNECTED));
    EXPECT_FALSE(dimmed(PANEL_SEND));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_EQ(received(), "\nM-CON \n");
}

TEST_F(Link, CommandsOnTheWire) {
    startAnalyser(7, {"--received", folder_.file("received.bin"), "--count", "0"});
    std::string expected;
    for (const std::string command : {"MEASURE", "MEASURE 2", "MEASURE"}) {
        connectTo(7);
        ASSERT_EQ(Connected_flag, 1);
        send(command);
        expected += "\nM-CON \n\n" + command + "\n";
        // As an operator would, let the (empty) answer arrive before connecting again.
        runUntil([&] { return received() == expected; }, 3000);
        runUntil([] { return false; }, 300);
    }
    runUntil([&] { return received() == expected; }, 3000);
    EXPECT_EQ(received(), expected);
}

TEST_F(Link, SilentPortStandsInTheScansWay) {
    startAnalyser(3, {"--silent"});
    startAnalyser(5, {});
    const auto start = std::chrono::steady_clock::now();
    connectAutomatically();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(com_port, 5);
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_GE(seconds, 2.5) << "25 polls of 0.1 s on the silent port";
}

TEST_F(Link, ChosenSilentPortLeavesThePanelToTryAgain) {
    startAnalyser(12, {"--silent"});
    connectTo(12);
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_EQ(intValue(PANEL_COM_NUMBER), 0);
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
}

} // namespace
