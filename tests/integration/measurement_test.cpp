// Whole measurements: the real panel, its timer and the simulated analyser
// on a real pseudo-terminal, paced at the analyser's line rate.
#include "analyser_fixture.h"

#include "globals.h"
#include "series.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr char kLogFile[] = "12-06-2026.txt";

class Measurement : public AnalyserTest {
protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        SetClockForTesting(2026, 12, 6, 9, 30, 0);
    }

    std::string sentFile() const { return folder_.file("sent.bin"); }

    // Connects, sends a command and waits until the log holds every byte sent.
    void download(const std::vector<std::string> &analyserArgs, int timeoutMs = 60000) {
        std::vector<std::string> args = analyserArgs;
        args.insert(args.end(), {"--sent", sentFile()});
        startAnalyser(7, args);
        connectAutomatically();
        ASSERT_EQ(Connected_flag, 1);
        send("MEASURE");
        runUntil([this] { return !dimmed(PANEL_SAVE_DATA); }, timeoutMs);
    }

    bool logHoldsAllSent() const {
        const std::string sent = ReadWholeFile(sentFile());
        return !sent.empty() && ReadWholeFile(kLogFile) == sent;
    }
};

TEST_F(Measurement, AFullDownloadAtLineRate) {
    download({"--count", "150"});
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "150");
    EXPECT_EQ(text(PANEL_DATA_COUNT), "/150");
    EXPECT_EQ(intValue(PANEL_PROGRESS), 100);
    EXPECT_EQ(text(PANEL_MESSAGE), "100%");
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));
    EXPECT_TRUE(dimmed(PANEL_SEND));
    EXPECT_TRUE(dimmed(PANEL_COM_PORT));

    EXPECT_TRUE(runUntil([this] { return logHoldsAllSent(); }, 5000))
        << "the log file holds exactly the bytes the analyser sent";
    EXPECT_EQ(No_Size, 150);
    for (int n = 0; n < 150; ++n) {
        EXPECT_GT(Year_file_ARRAY[n], 2000) << n;
        EXPECT_TRUE(Bean_file_ARRAY[n] == 'W' || Bean_file_ARRAY[n] == 'G') << n;
    }

    const std::string sent = ReadWholeFile(sentFile());
    SetClockForTesting(2026, 12, 6, 9, 45, 12);
    ASSERT_EQ(press(PANEL_QUIT), 0);
    EXPECT_EQ(ReadWholeFile(kLogFile), sent + "  09:45:12  12-06-2026\n");
}

TEST_F(Measurement, RandomlyCutStream) {
    download({"--count", "40", "--chunk", "random:11", "--baud", "0"});
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "40");
    EXPECT_TRUE(runUntil([this] { return logHoldsAllSent(); }, 5000));
    EXPECT_EQ(No_Size, 40);
}

TEST_F(Measurement, HangUpMidStreamKeepsEveryByteReceived) {
    download({"--count", "100", "--fault", "hangup-after:37", "--baud", "0"}, 3000);
    EXPECT_TRUE(runUntil([this] { return logHoldsAllSent(); }, 10000));
    // Ticks go on after the hang-up without harm or further bytes.
    runUntil([] { return false; }, 500);
    EXPECT_TRUE(logHoldsAllSent());
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "37");
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
}

} // namespace
