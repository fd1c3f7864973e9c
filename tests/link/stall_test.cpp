// A download that falls silent: told after 5 s on the program's clock, with
// the connect controls usable; bytes that come later are still received.
#include "analyser_records.h"
#include "file_bytes.h"
#include "program_fixture.h"
#include "programstate.h"
#include "receive.h"
#include "scoped_env.h"

#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Named after the day the download starts: the clock passes midnight during a test, yet the
// records that come after it still go into this file.
constexpr char kLogFile[] = "05-13-2021.txt";
// Counts taken from the "Data:005" header and from the records that arrived before the silence.
constexpr char kStalled[] =
    "2 of the 5 records announced arrived, then the analyser stopped sending. Connect again "
    "and repeat the command; the log keeps what arrived and can be read and exported.";

// Before each test the program is connected on port 7 at 23:59:57, and SetUp stops the test unless
// Connected_flag shows the connection is up.
class Stall : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetInstantDelayForTesting(true);
        at(0);
        device_ = std::make_shared<MemorySerialDevice>();
        device_->afterWrite = {"Connect\r\n"};
        AttachMemorySerialDevice(7, device_);
        SetCtrlVal(mainPanel, PANEL_COM_NUMBER, 7);
        ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
        ASSERT_EQ(Connected_flag, 1);
    }
    void TearDown() override {
        SetInstantDelayForTesting(false);
        ProgramTest::TearDown();
    }

    // The clock, `seconds` after 23:59:57 on 13 May 2021: a silence may
    // span midnight.
    static void at(int seconds) {
        // For example, at(6): 82800 + 3540 + 57 + 6 = 86403 s, which is day 14 at 00:00:03.
        const int time = 23 * 3600 + 59 * 60 + 57 + seconds;
        SetClockForTesting(2021, 5, 13 + time / 86400, time % 86400 / 3600, time % 3600 / 60,
                           time % 60);
    }
    // Queues an optional chunk for the device to deliver, then runs the timer callback once, as
    // one timer tick would; with no chunk it is a tick on which nothing arrives.
    void tick(const std::string &chunk = "") {
        if (!chunk.empty())
            device_->chunks.push_back(chunk);
        TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    }
    void sendCommand() {
        SetCtrlVal(mainPanel, PANEL_COMMAND, "MEASURE");
        ASSERT_EQ(press(PANEL_SEND), 0);
    }
    static std::string record(int number) {
        return AnalyserRecord(number, "65.3", "Whole Bean", "2021/05/13", "23:59:00");
    }

    // As a member it is set when the fixture is constructed, so it is already in place when SetUp
    // connects.
    ScopedEnv dataHome_{"XDG_DATA_HOME", folder_.path()}; // no ports folder of the user's
    std::shared_ptr<MemorySerialDevice> device_;
};

TEST_F(Stall, SilenceOfFiveSecondsMidDownloadIsToldAndConnectingIsOffered) {
    sendCommand();
    tick("Data:005\r\n" + record(1));
    at(1);
    tick(record(2));
    at(5);
    tick();
    EXPECT_NE(text(PANEL_MESSAGE), kStalled) << "4 s of silence is not yet a stall";
    EXPECT_TRUE(dimmed(PANEL_COM_PORT));

    // The last bytes came at 1 s, so at 6 s the silence reaches 5 s; the clock now reads 00:00:03
    // on 14 May.
    at(6);
    tick();
    EXPECT_EQ(text(PANEL_MESSAGE), kStalled);
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_FALSE(dimmed(PANEL_COM_NUMBER));
    EXPECT_TRUE(dimmed(PANEL_SEND)) << "sending needs a fresh connection";
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));

    // The analyser goes on after all: its bytes are counted and logged.
    at(9);
    tick(record(3));
    // Three records have now arrived, and 3 of the 5 announced is the 60% shown.
    EXPECT_EQ(Receive_Line, 3);
    EXPECT_EQ(ReadWholeFile(kLogFile), "Data:005\r\n" + record(1) + record(2) + record(3));
    EXPECT_EQ(text(PANEL_MESSAGE), "60%");
    // A second silence is told again, with the new count.
    at(14);
    tick();
    EXPECT_EQ(text(PANEL_MESSAGE).substr(0, 36), "3 of the 5 records announced arrived");
}

// Every case runs on the same fixture, each starting 60 s after the one before, so no silence
// carries over, and each is followed by 30 s of silence.
TEST_F(Stall, OnlyAnAwaitedAnswerCanStall) {
    struct Case {
        const char *name;
        std::string answer; // after the command; none sent when "-"
        std::string message;
    };
    const std::string nothing =
        "The analyser has sent no record count for 5 s. Connect again and repeat the command; "
        "the log keeps what arrived and can be read and exported.";
    // Only the case where a command was sent and no count came back ends in a message; the other
    // three keep what they showed after their answer.
    const Case cases[] = {
        {"connected, no command", "-", ""},
        {"complete", "Data:001\r\n" + record(1), "100%"},
        {"an empty answer", "Data:000\r\n", ""},
        {"no answer at all", "", nothing},
    };
    int start = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        at(start);
        device_->afterWrite = {"Connect\r\n"};
        ASSERT_EQ(press(PANEL_COM_PORT_SET), 0);
        // Emptied so that whatever message is read at the end comes from this case alone.
        SetCtrlVal(mainPanel, PANEL_MESSAGE, "");
        if (c.answer != "-") {
            sendCommand();
            tick(c.answer);
        }
        at(start + 30);
        tick();
        EXPECT_EQ(text(PANEL_MESSAGE), c.message);
        start += 60;
    }
}

} // namespace
