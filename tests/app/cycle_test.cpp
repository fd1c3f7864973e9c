// The panel between callbacks along the working cycle, through the real
// buttons and an in-memory analyser: connect, send, receive, export, and a
// failed connection.
#include "analyser_records.h"
#include "program_fixture.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The five controls of the cycle, as the operator finds them.
struct Controls {
    // Each flag is true when its control is not dimmed; the last one is true when the Not
    // connected indicator is visible. They follow the order that controls() fills them in.
    bool comPortUsable, sendUsable, exportUsable, comNumberUsable, notConnectedShown;
    bool operator==(const Controls &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Controls &c) {
    return out << "COM_PORT " << c.comPortUsable << ", SEND " << c.sendUsable << ", SAVE_DATA "
               << c.exportUsable << ", COM_NUMBER " << c.comNumberUsable << ", NOT_CONNECTED "
               << c.notConnectedShown;
}

class Cycle : public ProgramTest {
protected:
    // Delays are instant and the clock is fixed, confirmations are answered with 1, and the
    // in-memory device is attached at 7 so the connect scan finds it.
    void SetUp() override {
        ProgramTest::SetUp();
        SetInstantDelayForTesting(true);
        SetClockForTesting(2026, 12, 6, 9, 30, 0);
        SetConfirmAnswerForTesting(1);
        device_ = std::make_shared<MemorySerialDevice>();
        AttachMemorySerialDevice(7, device_);
    }
    void TearDown() override {
        // Instant delays are switched off again before the base teardown, so the setting does not
        // carry over into later tests.
        SetInstantDelayForTesting(false);
        ProgramTest::TearDown();
    }

    Controls controls() const {
        return {!dimmed(PANEL_COM_PORT), !dimmed(PANEL_SEND), !dimmed(PANEL_SAVE_DATA),
                !dimmed(PANEL_COM_NUMBER), visible(PANEL_NOT_CONNECTED)};
    }

    void tick() {
        // The predicate is never true, so this runs pending events for the full span of 250 and
        // lets incoming data be handled.
        RunEventsUntilForTesting([] { return false; }, 250);
    }

    std::shared_ptr<MemorySerialDevice> device_;
};

TEST_F(Cycle, EachStepLeavesThePanelAsTheCycleSays) {
    constexpr Controls kConnected{true, true, false, false, false};
    constexpr Controls kRecordsArriving{false, false, false, false, false};
    constexpr Controls kAllReceived{false, false, true, false, false};
    constexpr Controls kExported{true, false, false, false, false};
    constexpr Controls kNotConnected{true, false, false, true, true};

    // afterWrite holds what the device answers after the program writes to it; here it is the
    // reply the connect scan looks for.
    device_->afterWrite = {"Connect\r\n"};
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    EXPECT_EQ(controls(), kConnected);

    // The header announces two records but only the first arrives with it, so the panel waits with
    // every control dimmed.
    device_->afterWrite = {CountHeader("002") + AnalyserRecord(1)};
    SetCtrlVal(mainPanel, PANEL_COMMAND, "MEASURE");
    ASSERT_EQ(press(PANEL_SEND), 0);
    tick();
    EXPECT_EQ(controls(), kRecordsArriving);

    // The second record arrives as a later chunk; once the announced count is met, only export
    // becomes usable.
    device_->chunks.push_back(AnalyserRecord(2));
    tick();
    EXPECT_EQ(controls(), kAllReceived);

    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    EXPECT_EQ(controls(), kExported);

    // No port answers the next scan.
    DetachMemorySerialDevices();
    // With no device attached, the scan fails: COM number becomes usable again and Not connected
    // is shown.
    ASSERT_EQ(press(PANEL_COM_PORT), 0);
    EXPECT_EQ(controls(), kNotConnected);
}

} // namespace
