// Sending a command: the bytes on the line and the panel it leaves.
#include "program_fixture.h"
#include "programstate.h"
#include "receive.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each test talks to an in-memory serial device attached as port 7, with delays made instant so
// that the connect step does not wait in real time.
class Send : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetInstantDelayForTesting(true);
        device_ = std::make_shared<MemorySerialDevice>();
        AttachMemorySerialDevice(7, device_);
    }
    void TearDown() override {
        // Restores real delays before the base teardown, so the instant setting does not carry
        // into other tests.
        SetInstantDelayForTesting(false);
        ProgramTest::TearDown();
    }

    // Connects on port 7 and sends `command`; returns the bytes it put on the line.
    std::string connectAndSend(const std::string &command) {
        // The device's reply to a write; with it, the connect press is expected to return 0.
        device_->afterWrite = {"Connect"};
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, 7);
        EXPECT_EQ(press(PANEL_COM_PORT_SET), 0);
        // Clearing after connecting leaves only the bytes of the send itself in the result, not
        // those of the connect step.
        device_->written.clear();
        SetCtrlVal(mainPanel, PANEL_COMMAND, command.c_str());
        EXPECT_EQ(press(PANEL_SEND), 0);
        return device_->written;
    }

    std::shared_ptr<MemorySerialDevice> device_;
};

TEST_F(Send, FramesTheCommandWithLineFeeds) {
    // One line feed goes before and one after: "MEASURE 3", 9 bytes, goes out as 11.
    EXPECT_EQ(connectAndSend("MEASURE 3"), "\nMEASURE 3\n");
    EXPECT_EQ(connectAndSend("MEASURE"), "\nMEASURE\n");
    // A third send of the same command checks that the framing starts afresh each time rather than
    // adding to what the last send left.
    EXPECT_EQ(connectAndSend("MEASURE"), "\nMEASURE\n") << "no line feeds pile up";
    // 498 bytes plus the two line feeds put 500 bytes on the line.
    const std::string longest(498, 'x');
    EXPECT_EQ(connectAndSend(longest), "\n" + longest + "\n");
}

TEST_F(Send, LocksThePanelAndStartsANewCount) {
    // Nonzero values show that the send resets both counters, rather than finding them already at
    // zero.
    Receive_Line = 42;
    size_CNT = 30;
    connectAndSend("MEASURE");
    for (int control : {PANEL_SEND, PANEL_COM_PORT, PANEL_SAVE_DATA, PANEL_COM_NUMBER})
        EXPECT_TRUE(dimmed(control)) << control;
    EXPECT_EQ(Receive_Line, 0);
    EXPECT_EQ(size_CNT, 0) << "the answer brings its own count";
}

TEST_F(Send, AnEmptyCommandIsRefusedAndThePanelStaysAsItWas) {
    EXPECT_EQ(connectAndSend(""), "") << "nothing goes on the line";
    EXPECT_NE(text(PANEL_MESSAGE).find("Type the analyser's command"), std::string::npos);
    EXPECT_FALSE(dimmed(PANEL_SEND));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
}

TEST_F(Send, ACommandTooLongInBytesIsRefusedNotCut) {
    // 300 characters are well under the 498 that do go out, but their 600 bytes are over it, so
    // the limit is checked in bytes.
    std::string accented;
    for (int i = 0; i < 300; ++i)
        accented += "\xC3\xA9"; // 300 characters, 600 bytes
    EXPECT_EQ(connectAndSend(accented), "");
    EXPECT_NE(text(PANEL_MESSAGE).find("not sent"), std::string::npos);
    EXPECT_FALSE(dimmed(PANEL_SEND)) << "the operator may shorten it and send";
}

} // namespace
