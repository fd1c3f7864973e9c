// Connecting through the real panel, with exactly chunked replies from an
// in-memory device. Delays are instant but counted.
#include "program_fixture.h"
#include "programstate.h"
#include "scoped_env.h"

#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Connection : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetInstantDelayForTesting(true);
    }
    void TearDown() override {
        SetInstantDelayForTesting(false);
        ProgramTest::TearDown();
    }

    // A device on `port` that answers the first bytes written with `replies`.
    std::shared_ptr<MemorySerialDevice> attach(int port, std::vector<std::string> replies) {
        auto device = std::make_shared<MemorySerialDevice>();
        device->afterWrite.assign(replies.begin(), replies.end());
        AttachMemorySerialDevice(port, device);
        return device;
    }

    void connectTo(int port) {
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, port);
        ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
    }

    // The panel in the "connected" state, showing `port`.
    void expectConnected(int port) {
        EXPECT_EQ(Connected_flag, 1);
        EXPECT_EQ(com_port, port);
        EXPECT_FALSE(dimmed(PANEL_COM_PORT));
        EXPECT_FALSE(dimmed(PANEL_SEND));
        EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
        EXPECT_TRUE(dimmed(PANEL_COM_NUMBER));
        EXPECT_EQ(intValue(PANEL_COM_NUMBER), port);
        EXPECT_FALSE(visible(PANEL_NOT_CONNECTED));
    }

    ScopedEnv dataHome_{"XDG_DATA_HOME", folder_.path()}; // no ports folder of the user's
};

TEST_F(Connection, HandshakeRepliesHoweverTheyAreCut) {
    const std::string zero(1, '\0');
    struct Case {
        std::vector<std::string> waiting; // on the line before the greeting
        std::vector<std::string> pieces;  // the answer, one per poll; "" finds nothing
        bool answered;
        std::string shown; // the reply as PANEL_RECEIVE shows it at the end, "\r" left out
    };
    const Case cases[] = {
        {{}, {"Connect\r\n"}, true, "Connect\n"},
        {{}, {"Con", "nect ok"}, true, "Connect ok"},
        {{}, {"Co", "nn", "ect"}, true, "Connect"},
        {{}, {"Co", "nnect\r\n"}, true, "Connect\n"},
        {{}, {"", "", "C", "o", "n", "n", "e", "c", "t"}, true, "Connect"},
        // A line of the analyser's own, read whole, gives way to the next read.
        {{}, {"KESTO-7 ready\r\n", "Connect\r\n"}, true, "Connect\n"},
        {{}, {"\nM-CON \n", "Connect\r\n"}, true, "Connect\n"},
        {{}, {"KESTO-7 ready\r\n", "Co", "nnect\r\n"}, true, "Connect\n"},
        // Bytes before "Connect" within the reply.
        {{}, {"\nConnect"}, false, "\nConnect"},
        {{}, {"KESTO-7 ready\r\nConnect\r\n"}, false, "KESTO-7 ready\nConnect\n"},
        {{}, {"ok\n", "Connect\r\n"}, false, "ok\nConnect\n"},
        {{}, {zero, "Connect"}, false, ""},
        {{}, {"connect"}, false, "connect"},
        {{}, {"Conne"}, false, "Conne"},
        {{}, {}, false, ""},
        // Left over from before the greeting: discarded unread, and a stream
        // still arriving after it is passed over line by line.
        {{"\r\n"}, {"Connect\r\n"}, true, "Connect\n"},
        {{"NO017 Date:2026/12/06 Time:09:20:11 Col", "", "our on:55.8 W"},
         {"hole Bean \r\nNO018 ", "Date:2026/12/06 Time:09:21:40 Colour on:61.0 Ground     \r\n",
          "Connect\r\n"},
         true,
         "Connect\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.waiting) + " " + testing::PrintToString(c.pieces));
        SetCtrlVal(mainPanel, PANEL_RECEIVE, "");
        auto device = attach(7, c.pieces);
        device->chunks.assign(c.waiting.begin(), c.waiting.end());
        connectTo(7);
        EXPECT_EQ(Connected_flag, c.answered ? 1 : 0);
        EXPECT_EQ(device->written, "\nM-CON \n");
        EXPECT_EQ(visible(PANEL_NOT_CONNECTED), !c.answered);
        EXPECT_EQ(text(PANEL_RECEIVE), c.shown);
        DetachMemorySerialDevices();
    }
}

TEST_F(Connection, AutomaticScanSkipsPortOneAndStopsAtTheAnalyser) {
    auto onOne = attach(1, {"Connect"});
    auto silent = attach(3, {});
    auto analyser = attach(5, {"Connect v2"});
    auto after = attach(6, {"Connect"});
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    expectConnected(5);
    EXPECT_EQ(onOne->opens, 0) << "port 1 is never tried by the scan";
    EXPECT_EQ(silent->written, "\nM-CON \n");
    EXPECT_EQ(after->opens, 0);
    // The silent port cost its 25 polls of 0.1 s, the analyser one poll.
    EXPECT_NEAR(DelayedSecondsForTesting(), 2.6, 1e-9);
    EXPECT_EQ(text(PANEL_RECEIVE), "Connect v2");
}

TEST_F(Connection, ChosenPortReachesOneToFifty) {
    for (int port : {1, 49, 50}) {
        attach(port, {"Connect"});
        connectTo(port);
        expectConnected(port);
        DetachMemorySerialDevices();
    }
}

TEST_F(Connection, FailedAttemptsLeaveThePanelToTryAgain) {
    // Nothing answers the scan: the operator may type a port.
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_TRUE(dimmed(PANEL_SEND));

    // A chosen port that opens but stays silent: the entry emptied, the
    // button as it was.
    SetCtrlAttribute(mainPanel, PANEL_COM_PORT, ATTR_DIMMED, 1);
    attach(9, {});
    connectTo(9);
    EXPECT_EQ(text(PANEL_COM_NUMBER), "");
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
    EXPECT_TRUE(dimmed(PANEL_COM_PORT));

    // A chosen port that does not open (a number outside 1 to 50 is refused
    // before any attempt: see TypedPortsOutsideOneToFiftyAreRefused).
    auto refusing = attach(4, {"Connect"});
    refusing->refuseOpen = true;
    SetCtrlAttribute(mainPanel, PANEL_SEND, ATTR_DIMMED, 0);
    connectTo(4);
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_TRUE(dimmed(PANEL_SEND));
    EXPECT_TRUE(visible(PANEL_NOT_CONNECTED));
}

TEST_F(Connection, ReconnectingStopsReceptionAndScansFromPortTwo) {
    auto analyser = attach(5, {"Connect"});
    auto two = attach(2, {});
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    expectConnected(5);
    // A failed scan after a good one leaves sending as it was: the analyser
    // answers only once.
    ASSERT_TRUE(analyser->afterWrite.empty());
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    EXPECT_EQ(Connected_flag, 0);
    EXPECT_EQ(two->opens, 2);
    EXPECT_EQ(analyser->opens, 2) << "the port in use is opened again";
    EXPECT_FALSE(dimmed(PANEL_SEND));
}

// What the operator typed is refused as it stands: never changed into
// another port, and the connection stays as it was.
TEST_F(Connection, TypedPortsOutsideOneToFiftyAreRefused) {
    auto analyser = attach(5, {"Connect"});
    connectTo(5);
    expectConnected(5);
    SetCtrlAttribute(mainPanel, PANEL_COM_NUMBER, ATTR_DIMMED, 0);
    const std::string range = " is not a COM port number: type a number from 1 to 50.";
    const struct {
        const char *typed;
        std::string message;
    } cases[] = {
        {"51", "\"51\"" + range},
        {"abc", "\"abc\"" + range},
        {"0", "\"0\"" + range},
        {"07", "\"07\"" + range},
        {"-3", "\"-3\"" + range},
        {"5x", "\"5x\"" + range},
        {"100", "\"100\"" + range},
        {"  ",
         "Type the analyser's COM port number, 1 to 50, then press \"Connect to this port\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, c.typed);
        ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
        EXPECT_EQ(text(PANEL_MESSAGE), c.message);
        EXPECT_EQ(text(PANEL_COM_NUMBER), c.typed);
        EXPECT_EQ(Connected_flag, 1);
        EXPECT_FALSE(dimmed(PANEL_SEND));
        EXPECT_EQ(analyser->opens, 1) << "no port was opened";
    }
    // Spaces around a good number do not matter.
    analyser->afterWrite = {"Connect"};
    SetCtrlVal(mainPanel, PANEL_COM_NUMBER, " 5 ");
    ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
    expectConnected(5);
}

// Each reason a chosen port did not open has its own remedy.
TEST_F(Connection, APortThatDoesNotOpenSaysWhy) {
    const std::string dialout =
        "add the user to the \"dialout\" group (sudo usermod -aG dialout $USER), then log out "
        "and in again.";
    const struct {
        int refusal;
        std::string message;
    } cases[] = {
        {KESTO_ERR_NOT_PERMITTED, "COM6 (/dev/ttyUSB1) may not be opened by this user: " + dialout},
        {KESTO_ERR_IN_USE, "COM6 (/dev/ttyUSB1) is in use by another program: close that "
                           "program, then connect again."},
        {KESTO_ERR_CANNOT_OPEN,
         "COM6 (/dev/ttyUSB1) could not be opened: the memory device refuses to open"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal);
        auto device = attach(6, {"Connect"});
        device->refuseOpen = true;
        device->refusal = c.refusal;
        connectTo(6);
        EXPECT_EQ(text(PANEL_MESSAGE), c.message);
        EXPECT_EQ(Connected_flag, 0);
    }
    // The scan says so too: the analyser may well be on that port.
    DetachMemorySerialDevices();
    auto device = attach(6, {"Connect"});
    device->refuseOpen = true;
    device->refusal = KESTO_ERR_NOT_PERMITTED;
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    EXPECT_EQ(text(PANEL_MESSAGE), "No analyser answered on COM2 to COM50. COM6 (/dev/ttyUSB1) may "
                                   "not be opened by this user: " +
                                       dialout);
}

TEST_F(Connection, EnterInTheCommandSendsOnlyWhenSendIsEnabled) {
    auto analyser = attach(5, {"Connect"});
    SetCtrlVal(mainPanel, PANEL_COMMAND, "MEASURE");
    ASSERT_EQ(PressEnterForTesting(mainPanel, PANEL_COMMAND), 0);
    EXPECT_EQ(analyser->written, "") << "not connected: Send is dimmed";

    connectTo(5);
    ASSERT_EQ(analyser->written, "\nM-CON \n");
    ASSERT_EQ(PressEnterForTesting(mainPanel, PANEL_COMMAND), 0);
    EXPECT_EQ(analyser->written, "\nM-CON \n\nMEASURE\n");
    EXPECT_TRUE(dimmed(PANEL_SEND));
    // Sent once: Send is dimmed until the next connection.
    ASSERT_EQ(PressEnterForTesting(mainPanel, PANEL_COMMAND), 0);
    EXPECT_EQ(analyser->written, "\nM-CON \n\nMEASURE\n");
}

// The port that answered last is tried before the search from COM2.
TEST_F(Connection, ThePortThatAnsweredLastIsTriedFirst) {
    auto two = attach(2, {"Connect"});
    auto nine = attach(9, {"Connect"});
    connectTo(9);
    expectConnected(9);
    int kept = 0;
    ASSERT_EQ(GetSettingInt("connection/lastPort", &kept), 1);
    EXPECT_EQ(kept, 9);

    nine->afterWrite = {"Connect"};
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    expectConnected(9);
    EXPECT_EQ(two->opens, 0) << "COM2 comes after the remembered port";
    EXPECT_EQ(text(PANEL_MESSAGE), "Connected to COM9 (/dev/ttyUSB4)");

    // Once it stays silent, the search goes on from COM2 and remembers anew.
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    expectConnected(2);
    EXPECT_EQ(nine->opens, 3) << "COM9 is not tried twice in one search";
    ASSERT_EQ(GetSettingInt("connection/lastPort", &kept), 1);
    EXPECT_EQ(kept, 2);
}

} // namespace
