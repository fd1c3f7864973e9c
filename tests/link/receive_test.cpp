// The timer's receive path over exactly cut chunks from an in-memory device.
#include "analyser_records.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "program_fixture.h"
#include "programstate.h"
#include "receive.h"

#include "panel.h"
#include "panel_ids.h"
#include "serial.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Attaches device_ as port 7 and opens it at 19200 baud with 512-byte queues. The clock is fixed
// on 2021-05-13, so the log file is 05-13-2021.txt. Save Data starts dimmed, so a test can see a
// download complete.
class Receive : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetClockForTesting(2021, 5, 13, 10, 0, 0);
        device_ = std::make_shared<MemorySerialDevice>();
        AttachMemorySerialDevice(7, device_);
        // The port must open before com_port and Connected_flag are set. A tick with
        // Connected_flag 0 reads nothing, as QuietOrDisarmedTicksTouchNothing shows.
        ASSERT_EQ(OpenComConfig(7, "", 19200, 0, 8, 1, 512, 512), 0);
        com_port = 7;
        Connected_flag = 1;
        SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 1);
    }

    // One tick per chunk, as the panel's timer would call it.
    void receive(const std::vector<std::string> &chunks) {
        // Each chunk is queued just before its own tick, so every tick finds exactly one chunk.
        for (const std::string &chunk : chunks) {
            device_->chunks.push_back(chunk);
            TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
        }
    }

    // One record of the day, 64 bytes with its line end.
    static std::string record(int number) {
        return AnalyserRecord(number, "65.3", "Whole Bean", "2021/05/13", "10:00:00");
    }

    // Each "NO" counts as one received record, so marks(n) advances the count by n with no other
    // bytes.
    static std::string marks(int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += "NO";
        return bytes;
    }

    std::shared_ptr<MemorySerialDevice> device_;
};

TEST_F(Receive, FindsTheAnnouncedCountInTheFirstBytes) {
    struct Case {
        std::vector<std::string> chunks;
        std::string dataCount;
    };
    // The count is found only when "Data:" starts within the first 19 bytes: 19 dots pass, 20
    // leave "Data". A non-digit after "15" reads as zero (/150). A count of 000 is not shown. A
    // later "Data:034" replaces 012. The window spans chunks: 10 + 9 bytes pass, 10 + 30 do not.
    const Case cases[] = {
        {{std::string(19, '.') + "Data:150"}, "/150"},
        {{std::string(20, '.') + "Data:150"}, "Data"},
        {{"Data:15\r\n"}, "/150"},
        {{"Data:000\r\n"}, "Data"},
        {{"Data:012 Data:034"}, "/34"},
        {{"0123456789", std::string(9, '.') + "Data:120" + std::string(13, '.'), "Data:999"},
         "/120"},
        {{"0123456789", std::string(30, '.'), "Data:999"}, "Data"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.chunks));
        // Clears the previous case's count and marks, which would otherwise carry over.
        ResetProgramState();
        Connected_flag = 1;
        com_port = 7;
        receive(c.chunks);
        EXPECT_EQ(text(PANEL_DATA_COUNT), c.dataCount);
    }
}

// Progress is received * 100 / announced, truncated: 1 of 3 shows 33.
TEST_F(Receive, CountsMarksAndCompletesAtTheAnnouncedCount) {
    receive({"Data:003\r\n" + marks(1)});
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "1");
    EXPECT_EQ(intValue(PANEL_PROGRESS), 33);
    EXPECT_EQ(text(PANEL_MESSAGE), "33%");
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    receive({marks(2)});
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "3");
    EXPECT_EQ(intValue(PANEL_PROGRESS), 100);
    EXPECT_EQ(text(PANEL_MESSAGE), "100%");
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));
}

// Marks before the count are counted in Receive_Line, but the field shows "No" until the count is
// known. Then 2 of 3 shows 66%.
TEST_F(Receive, MarksBeforeTheCountAreCountedAndShownOnceItIsKnown) {
    receive({"NO1"});
    EXPECT_EQ(Receive_Line, 1);
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "No");
    receive({"Data:003 NO2"});
    EXPECT_EQ(text(PANEL_RECEIVED_COUNT), "2");
    EXPECT_EQ(text(PANEL_MESSAGE), "66%");
}

// One tick takes the count from 149 to 152, past 150. 152 * 100 / 150 = 101.33 shows 101%, and the
// export stays dimmed.
TEST_F(Receive, MoreMarksThanAnnouncedNeverComplete) {
    receive({"Data:150\r\n"});
    Receive_Line = 149;
    receive({marks(3)});
    EXPECT_EQ(Receive_Line, 152);
    EXPECT_EQ(text(PANEL_MESSAGE), "101%");
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
}

TEST_F(Receive, EveryByteIsLoggedAndZeroBytesAreOnlyLeftOutOfTheDisplay) {
    // The explicit length keeps the zero byte. The log gets every byte, but PANEL_RECEIVE shows
    // only the latest chunk, without zero bytes. The empty chunk is a quiet tick.
    const std::string first("Data:001 ab\0cd", 14);
    receive({first, "", "NO001 end"});
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), first + "NO001 end");
    EXPECT_EQ(text(PANEL_RECEIVE), "NO001 end");
    device_->chunks.push_back(first);
    TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    EXPECT_EQ(text(PANEL_RECEIVE), "Data:001 abcd");
}

TEST_F(Receive, TheStatusLineFollowsTheLogFilesTrouble) {
    receive({"Data:002\r\n"});
    {
        // The 10-byte header already fills the limit, so writing "NO001" fails while `full` is in
        // scope. After that, the next tick writes the kept bytes before the new ones.
        FileSizeLimit full(10);
        receive({"NO001"});
        EXPECT_NE(text(PANEL_MESSAGE).find("Cannot write the log file 05-13-2021.txt"),
                  std::string::npos)
            << text(PANEL_MESSAGE);
    }
    receive({"NO002"});
    // The name keeps its padding to 17 characters, as StringMerge builds it.
    EXPECT_EQ(text(PANEL_MESSAGE), "All received data is written to 05-13-2021.txt   ");
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "Data:002\r\nNO001NO002");
}

// A tick with nothing waiting creates no file and leaves New_file at 1. A disarmed tick resets
// size_CNT and leaves the queued chunk unread.
TEST_F(Receive, QuietOrDisarmedTicksTouchNothing) {
    receive({""});
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
    EXPECT_EQ(New_file, 1);
    Connected_flag = 0;
    size_CNT = 12;
    device_->chunks.push_back("Data:003");
    TIMER(mainPanel, PANEL_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0);
    EXPECT_EQ(size_CNT, 0);
    EXPECT_EQ(device_->chunks.size(), 1u) << "a disarmed tick reads nothing";
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(Receive, SeriesFollowTheGrowingLogFile) {
    receive({"Data:002\r\n", record(1)});
    EXPECT_EQ(std::string(Read_file_path), "05-13-2021.txt   ");
    EXPECT_EQ(No_Size, 2);
    // Colour "65.3" is read back in tenths, as 653.
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], 653);
}

TEST_F(Receive, TheDateChangesTheLogFileOnlyBetweenDownloads) {
    SetClockForTesting(2021, 5, 13, 23, 59, 59);
    receive({"Data:002\r\nNO001"});
    SetClockForTesting(2021, 5, 14, 0, 0, 4);
    receive({"NO002"});
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "Data:002\r\nNO001NO002")
        << "the download stays whole in the file it began in";
    EXPECT_FALSE(std::filesystem::exists("05-14-2021.txt"));
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));

    // The next command's answer starts the new date's file.
    ForgetAnnouncedCount();
    Receive_Line = 0;
    SetClockForTesting(2021, 5, 14, 0, 10, 0);
    receive({"Data:001\r\n", "NO001"});
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "Data:002\r\nNO001NO002  00:10:00  05-14-2021\n");
    EXPECT_EQ(ReadWholeFile("05-14-2021.txt"), "Data:001\r\nNO001");
    EXPECT_EQ(std::string(Read_file_path), "05-14-2021.txt   ");
}

TEST_F(Receive, ATickTakesTheWholeBacklogInQueueSizedSteps) {
    std::string backlog = "Data:100\r\n";
    for (int n = 1; n <= 100; ++n)
        backlog += "NO" + std::to_string(n) + std::string(60, '.');
    // More than twelve 512-byte queues' worth of bytes, so one read cannot take it all.
    ASSERT_GT(backlog.size(), 12u * 512);
    receive({backlog});
    EXPECT_TRUE(device_->chunks.empty()) << "one tick took everything waiting";
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), backlog);
    EXPECT_EQ(Receive_Line, 100);
    EXPECT_EQ(text(PANEL_MESSAGE), "100%");
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));
}

TEST_F(Receive, KeptBytesAreWrittenOnQuietTicksAndHoldBackTheExport) {
    const std::string records = record(1) + record(2);
    receive({"Data:002\r\n"});
    {
        // The records are complete but cannot be written, so they are kept and the export is
        // withheld until they reach the disk.
        FileSizeLimit full(10);
        receive({records});
        EXPECT_TRUE(dimmed(PANEL_SAVE_DATA)) << "complete, but not yet on disk";
        receive({""});
        EXPECT_NE(text(PANEL_MESSAGE).find("Cannot write"), std::string::npos);
        EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    }
    receive({""}); // no data arrives: the kept bytes go out all the same
    EXPECT_EQ(ReadWholeFile("05-13-2021.txt"), "Data:002\r\n" + records);
    EXPECT_EQ(text(PANEL_MESSAGE), "All received data is written to 05-13-2021.txt   ");
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));
    EXPECT_EQ(No_Size, 2) << "the series were read back from the whole file";
    EXPECT_EQ(T10CORVAN_file_ARRAY[1], 653);
}

} // namespace

// A file read while a download arrives is not offered for export: the next
// tick shows the download again, which is not complete.
TEST_F(Receive, AFileReadDuringADownloadIsNotOfferedForExport) {
    WriteWholeFile("older.txt", CountHeader("001") + record(1));
    // Makes the file dialog answer with older.txt, a one-record file.
    SetFileSelectAnswerForTesting(folder_.file("older.txt"), 1);
    receive({"Data:003\r\n" + record(1)});
    // Reading mid-download loads the file's series but leaves Save Data dimmed. The next tick
    // shows the unfinished download again.
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(No_Size, 1) << "the file was read";
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    receive({record(2)});
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    receive({record(3)});
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA)) << "the download is complete";
    // With the download complete and nothing arriving, a second read leaves the export offered.
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA)) << "nothing arrives any more";
}
