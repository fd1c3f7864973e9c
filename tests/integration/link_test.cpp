// Connecting and sending to the simulated analyser: the panel's states and
// the bytes the analyser sees on its side of the line.
#include "analyser_fixture.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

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

// Each part of the reply comes in a read of its own: the gap between them
// is well over one poll.
TEST_F(Link, RepliesInSeparateReads) {
    struct Case {
        const char *reply; // as --reply takes it
        const char *pieces;
        bool answered;
        std::string shown; // PANEL_RECEIVE at the end, without "\r"
    };
    const Case cases[] = {
        {"KESTO-7 ready\\r\\nConnect\\r\\n", "15", true, "Connect\n"},
        {"\\nM-CON \\nConnect\\r\\n", "8", true, "Connect\n"},
        {"Connect\\r\\n", "2", true, "Connect\n"},
        {"ok\\r\\nConnect\\r\\n", "4", false, "ok\nConnect\n"},
    };
    int port = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        SetCtrlVal(mainPanel, PANEL_RECEIVE, "");
        startAnalyser(++port,
                      {"--reply", c.reply, "--reply-pieces", c.pieces, "--piece-gap", "400"});
        connectTo(port);
        EXPECT_EQ(Connected_flag, c.answered ? 1 : 0);
        EXPECT_EQ(text(PANEL_RECEIVE), c.shown);
    }
}

// The program ended while the analyser was sending and runs again: its
// handshake meets the rest of the stream, or all of it waiting unread.
TEST_F(Link, AStreamFromAnEarlierRunIsPassedOver) {
    // 20 records take 0.67 s at 19200 baud. The analyser answers a greeting
    // only after its stream, and waits 0.3 s more, so the reply comes in a
    // read of its own.
    startAnalyser(7, {"--count", "20", "--reply-delay", "300"});
    for (int pauseMs : {250, 1000}) {
        SCOPED_TRACE(pauseMs);
        connectTo(7);
        ASSERT_EQ(Connected_flag, 1);
        send("MEASURE");
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        SetCtrlVal(mainPanel, PANEL_RECEIVE, "");
        connectTo(7);
        EXPECT_EQ(Connected_flag, 1);
        EXPECT_EQ(text(PANEL_RECEIVE), "Connect\n");
    }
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
