// Whole measurements: the real panel, its timer and the simulated analyser
// on a real pseudo-terminal, paced at the analyser's line rate.
#include "analyser_fixture.h"
#include "analyser_records.h"

#include "programstate.h"
#include "readback.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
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

    // Starts an analyser that keeps a copy of what it sends, connects and
    // sends MEASURE.
    void startDownload(const std::vector<std::string> &analyserArgs) {
        std::vector<std::string> args = analyserArgs;
        args.insert(args.end(), {"--sent", sentFile()});
        startAnalyser(7, args);
        connectAutomatically();
        ASSERT_EQ(Connected_flag, 1);
        send("MEASURE");
    }

    // The same, then waits until the export is offered.
    void download(const std::vector<std::string> &analyserArgs) {
        startDownload(analyserArgs);
        runUntil([this] { return !dimmed(PANEL_SAVE_DATA); }, 60000);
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

    // Export is offered at the mark of the last record; the rest of that
    // record follows, up to its line end.
    EXPECT_TRUE(runUntil(
        [this] {
            const std::string sent = ReadWholeFile(sentFile());
            return sent.find("NO150") != std::string::npos && sent.ends_with("\r\n") &&
                   logHoldsAllSent();
        },
        5000))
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
    startDownload({"--count", "100", "--fault", "hangup-after:37", "--baud", "0"});
    // The analyser hangs up and exits once the program has read its records.
    int exitStatus = -1;
    EXPECT_TRUE(runUntil(
        [&] {
            if (exitStatus < 0)
                exitStatus = WaitSimExit(analysers_.back(), 0);
            return exitStatus >= 0;
        },
        10000));
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(runUntil([this] { return logHoldsAllSent(); }, 10000));
    // Ticks go on after the hang-up without harm or further bytes.
    runUntil([] { return false; }, 500);
    EXPECT_TRUE(logHoldsAllSent());
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "37");
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
}

// An earlier download as the analyser sends it: `records` records of 64
// bytes or more, every one with the colour 99.9.
std::string earlierDownload(int records) {
    char count[8];
    std::snprintf(count, sizeof count, "%03d", records);
    std::string bytes = CountHeader(count);
    for (int n = 1; n <= records; ++n) {
        char time[16];
        std::snprintf(time, sizeof time, "08:%02d:%02d", n / 60, n % 60);
        bytes += AnalyserRecord(n, "99.9", "Ground", "2026/12/06", time);
    }
    return bytes;
}

TEST_F(Measurement, ALongDayAppendsToItsLastFileAndExportsOnlyTheNewDownload) {
    // Three runs of the day took the first three names; the fourth has
    // eight downloads of 200 records, more than a reader with a fixed
    // buffer ever reaches.
    const std::string earlierRuns[] = {"12-06-2026.txt", "12-06-2026I.txt", "12-06-2026II.txt"};
    for (const std::string &name : earlierRuns)
        WriteWholeFile(name, earlierDownload(3));
    std::string fourth;
    for (int download = 0; download < 8; ++download)
        fourth += earlierDownload(200) + "  08:59:00  12-06-2026\n";
    WriteWholeFile("12-06-2026III.txt", fourth);

    download({"--count", "150", "--baud", "0", "--values", "71.2,48.9"});
    ASSERT_FALSE(dimmed(PANEL_SAVE_DATA));
    ASSERT_TRUE(runUntil(
        [&] { return ReadWholeFile("12-06-2026III.txt") == fourth + ReadWholeFile(sentFile()); },
        5000))
        << "the new download is appended and nothing earlier is lost";
    for (const std::string &name : earlierRuns)
        EXPECT_EQ(ReadWholeFile(name), earlierDownload(3)) << name;

    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    const FreexlBook book = readWithFreexl(folder_.file("12-06-2026III.xls"));
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.rows, 151u) << "the header and the 150 new records";
    std::set<double> colours;
    for (const auto &[at, cell] : book.cells)
        if (at.first > 0 && at.second == 3)
            colours.insert(cell.number);
    EXPECT_EQ(colours, (std::set<double>{71.2, 48.9}));
}

} // namespace
