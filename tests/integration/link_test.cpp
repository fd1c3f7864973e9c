// Connecting and sending to the simulated analyser: the panel's states and
// the bytes the analyser sees on its side of the line.
#include "analyser_fixture.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr char kLogFile[] = "12-06-2026.txt";

class Link : public AnalyserTest {
protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        SetClockForTesting(2026, 12, 6, 9, 30, 0);
    }
    void TearDown() override {
        SetInstantDelayForTesting(false);
        AnalyserTest::TearDown();
    }

    std::string received() const { return ReadWholeFile(folder_.file("received.bin")); }
    std::string sent() const { return ReadWholeFile(folder_.file("sent.bin")); }
    // Records the analyser has sent so far, by its own copy.
    int recordsSent() const {
        const std::string bytes = sent();
        int records = 0;
        for (size_t at = bytes.find("\nNO"); at != std::string::npos;
             at = bytes.find("\nNO", at + 1))
            ++records;
        return records;
    }
};

// Waits without running the event loop, so the program reads nothing
// meanwhile, as if it were not running.
bool waitWithoutEvents(const std::function<bool()> &done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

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
    startAnalyser(7, {"--received", folder_.file("received.bin"), "--sent",
                      folder_.file("sent.bin"), "--count", "0"});
    std::string expected;
    std::string answers;
    for (const std::string command : {"MEASURE", "MEASURE 2", "MEASURE"}) {
        connectTo(7);
        ASSERT_EQ(Connected_flag, 1);
        send(command);
        expected += "\nM-CON \n\n" + command + "\n";
        answers += "Data:000\r\n";
        // As an operator would, let the (empty) answer arrive before connecting again.
        EXPECT_TRUE(runUntil(
            [&] { return sent() == answers && ReadWholeFile(kLogFile) == answers; }, 5000));
    }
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
    // read of its own. The program runs again once the analyser has sent 5
    // records (the rest is still coming) or all 20 (all wait unread).
    startAnalyser(7, {"--count", "20", "--reply-delay", "300", "--sent", folder_.file("sent.bin")});
    for (int recordsBeforeRestart : {5, 20}) {
        SCOPED_TRACE(recordsBeforeRestart);
        connectTo(7);
        ASSERT_EQ(Connected_flag, 1);
        const int before = recordsSent();
        send("MEASURE");
        ASSERT_TRUE(waitWithoutEvents(
            [&] { return recordsSent() >= before + recordsBeforeRestart; }, 10000));
        SetCtrlVal(mainPanel, PANEL_RECEIVE, "");
        connectTo(7);
        EXPECT_EQ(Connected_flag, 1);
        EXPECT_EQ(text(PANEL_RECEIVE), "Connect\n");
    }
}

// The delays are counted rather than waited out. An analyser on a real line
// could not answer within instant polls, so the one behind the silent port
// is a memory device.
TEST_F(Link, SilentPortStandsInTheScansWay) {
    startAnalyser(3, {"--silent"});
    auto analyser = std::make_shared<MemorySerialDevice>();
    analyser->afterWrite = {"Connect\r\n"};
    AttachMemorySerialDevice(5, analyser);
    SetInstantDelayForTesting(true);
    connectAutomatically();
    EXPECT_EQ(com_port, 5);
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_NEAR(DelayedSecondsForTesting(), 2.6, 1e-9)
        << "25 polls of 0.1 s on the silent port, one on the analyser";
}

TEST_F(Link, ChosenSilentPortLeavesThePanelToTryAgain) {
    startAnalyser(12, {"--silent"});
    SetInstantDelayForTesting(true);
    connectTo(12);
    EXPECT_NEAR(DelayedSecondsForTesting(), 2.5, 1e-9) << "all 25 polls";
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_EQ(text(PANEL_COM_NUMBER), "");
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
}

TEST_F(Link, TheStatusLineNamesThePortAndItsDeviceOrWhyNot) {
    const SimProcess &analyser = startAnalyser(7, {});
    connectTo(7);
    EXPECT_EQ(text(PANEL_MESSAGE), "Connected to COM7 (" + analyser.slavePath + ")");
    connectAutomatically();
    EXPECT_EQ(text(PANEL_MESSAGE), "Connected to COM7 (" + analyser.slavePath + ")");

    const SimProcess &silent = startAnalyser(12, {"--silent"});
    SetInstantDelayForTesting(true);
    connectTo(12);
    EXPECT_EQ(text(PANEL_MESSAGE),
              "COM12 (" + silent.slavePath +
                  ") opened, but no analyser answered within 2.5 s: check that the analyser is "
                  "switched on and that its cable is plugged into this port.");

    const std::string gone = home_.path() + "/no-such-device";
    std::filesystem::create_symlink(gone, portsFolder() + "/COM9");
    connectTo(9);
    EXPECT_EQ(text(PANEL_MESSAGE),
              "COM9 has no device: " + gone +
                  " does not exist. Plug the analyser's adapter in, or link its device as " +
                  portsFolder() + "/COM9.");
    connectTo(40);
    EXPECT_EQ(text(PANEL_MESSAGE),
              "COM40 has no device: link the analyser's device as " + portsFolder() + "/COM40.");
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
}

TEST_F(Link, ADeviceThisUserMayNotOpenIsToldWithTheGroupToJoin) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root opens a device whatever its mode; the message is checked with a "
                        "refusing memory device in Connection.APortThatDoesNotOpenSaysWhy";
    const SimProcess &analyser = startAnalyser(8, {});
    ASSERT_EQ(chmod(analyser.slavePath.c_str(), 0), 0);
    connectTo(8);
    EXPECT_EQ(text(PANEL_MESSAGE), "COM8 (" + analyser.slavePath +
                                       ") may not be opened by this user: add the user to the "
                                       "\"dialout\" group (sudo usermod -aG dialout $USER), then "
                                       "log out and in again.");
    EXPECT_EQ(Connected_flag, 0);
}

// A silent port costs 2.5 s, so Escape is noted during its wait and the
// search stops before the next port. The wait here is real.
TEST_F(Link, EscapeStopsTheSearchBeforeTheNextPort) {
    startAnalyser(3, {"--silent"});
    startAnalyser(4, {"--received", folder_.file("received4.bin")});
    ASSERT_EQ(PressEscapeLaterForTesting(mainPanel, 300), 0);
    connectAutomatically();
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_EQ(ReadWholeFile(folder_.file("received4.bin")), "") << "COM4 was not greeted";
    EXPECT_EQ(text(PANEL_MESSAGE), "Search stopped after COM3: no analyser is connected. Press "
                                   "\"Connect automatically\" to search again.");
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));

    // The next search is not stopped by that Escape.
    connectAutomatically();
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_EQ(com_port, 4);
}

TEST_F(Link, TheRememberedPortIsTriedFirst) {
    startAnalyser(3, {"--received", folder_.file("received3.bin")});
    startAnalyser(9, {});
    ASSERT_EQ(SetSettingInt("connection/lastPort", 9), 0);
    connectAutomatically();
    EXPECT_EQ(com_port, 9);
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_EQ(ReadWholeFile(folder_.file("received3.bin")), "");
}

// The analyser's stop fault: 4 of 10 records, then silence on an open line.
TEST_F(Link, AStalledDownloadIsToldAndConnectingIsOffered) {
    startAnalyser(7, {"--count", "10", "--fault", "stop-after:4", "--baud", "0"});
    connectTo(7);
    ASSERT_EQ(Connected_flag, 1);
    send("MEASURE");
    ASSERT_TRUE(runUntil([] { return Receive_Line == 4; }, 5000));
    EXPECT_TRUE(dimmed(PANEL_COM_PORT));
    SetClockForTesting(2026, 12, 6, 9, 30, 6);
    ASSERT_TRUE(runUntil([this] { return !dimmed(PANEL_COM_PORT); }, 2000));
    EXPECT_EQ(text(PANEL_MESSAGE),
              "4 of the 10 records announced arrived, then the analyser stopped sending. Connect "
              "again and repeat the command; the log keeps what arrived and can be read and "
              "exported.");
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(dimmed(PANEL_SEND));
    EXPECT_EQ(Receive_Line, 4);
    const std::string log = ReadWholeFile(kLogFile);
    EXPECT_EQ(log.substr(0, 10), "Data:010\r\n");
    EXPECT_NE(log.find("NO004"), std::string::npos);

    // As told: connect again and repeat the command.
    connectTo(7);
    EXPECT_EQ(Connected_flag, 1);
    EXPECT_FALSE(dimmed(PANEL_SEND));
}

} // namespace
