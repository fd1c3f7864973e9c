// The program under faults, through its real parts: a pseudo-terminal that
// hangs up is covered with the measurements; here the folder the program
// writes into turns read-only or full in the middle of a download, a huge
// file is picked for reading, and exports meet names and folders they
// cannot use. Nothing may crash, no file may be destroyed, every received
// byte must reach the disk once it can, and the operator must be told.
#include "analyser_fixture.h"
#include "folder_fault.h"

#include "programstate.h"
#include "reader.h"

#include "panel.h"
#include "panel_ids.h"
#include "readback.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kLogFile[] = "12-06-2026.txt";

class Faults : public AnalyserTest {
protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        SetClockForTesting(2026, 12, 6, 9, 30, 0);
        fs::create_directory(data());
        fault_ = std::make_unique<FolderFault>(data());
        ASSERT_EQ(chdir(data().c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(folder_.path().c_str()), 0);
        fault_.reset();
        AnalyserTest::TearDown();
    }

    std::string data() const { return folder_.file("data"); }
    std::string sentFile() const { return folder_.file("sent.bin"); }
    int received() const { return std::atoi(text(PANEL_RECEIVED_COUNT).c_str()); }

    bool operatorTold() const {
        return text(PANEL_MESSAGE).find("Cannot write the log file 12-06-2026.txt") !=
               std::string::npos;
    }

    // Downloads `count` records; `fault` strikes after a quarter of them and
    // is mended once the operator was told and ten more records came.
    void downloadThrough(int count, void (FolderFault::*fault)()) {
        startAnalyser(7, {"--count", std::to_string(count), "--sent", sentFile()});
        connectAutomatically();
        send("MEASURE");
        ASSERT_TRUE(runUntil([&] { return received() >= count / 4; }, 30000));
        ((*fault_).*fault)();
        ASSERT_TRUE(runUntil([&] { return operatorTold(); }, 30000)) << text(PANEL_MESSAGE);
        const int whenTold = received();
        ASSERT_TRUE(runUntil([&] { return received() >= whenTold + 10; }, 30000));
        EXPECT_TRUE(operatorTold()) << "the message stays while bytes wait";
        fault_->makeWritable();
        ASSERT_TRUE(runUntil([&] { return !dimmed(PANEL_SAVE_DATA); }, 30000));
        EXPECT_TRUE(
            runUntil([&] { return ReadWholeFile(kLogFile) == ReadWholeFile(sentFile()); }, 5000))
            << "every byte received is in the log file, once";
        EXPECT_EQ(No_Size, count);
    }

    std::unique_ptr<FolderFault> fault_;
};

TEST_F(Faults, FolderTurnsReadOnlyMidDownload) {
    if (!fault_->usable())
        GTEST_SKIP() << "as root, a read-only folder needs a filesystem the test may mount";
    downloadThrough(120, &FolderFault::makeReadOnly);
}

TEST_F(Faults, DiskFillsUpMidDownload) {
    if (!fault_->canFill())
        GTEST_SKIP() << "filling a filesystem of its own needs root";
    downloadThrough(120, &FolderFault::fill);
}

TEST_F(Faults, AFiveMegabyteFileIsReadToItsEnd) {
    // One download whose record numbers go round and round; every round has
    // its own colour, so the slots show how far into the file the read got.
    std::string bytes = "Data:200\r\n";
    int lastTenths[201] = {};
    for (int n = 1, round = 0; bytes.size() < 5 * 1024 * 1024; n = n % 200 + 1) {
        const int tenths = 100 + round;
        char record[80];
        std::snprintf(record, sizeof record,
                      "NO%03d Date:2026/12/06 Time:09:05:03 Colour on:%d.%d Whole Bean  \r\n", n,
                      tenths / 10, tenths % 10);
        bytes += record;
        lastTenths[n] = tenths;
        round += n == 200;
    }
    WriteWholeFile("huge.txt", bytes);
    SetFileSelectAnswerForTesting(data() + "/huge.txt", 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_EQ(text(PANEL_FILE_INFO), data() + "/huge.txt");
    EXPECT_EQ(No_Size, 200);
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], lastTenths[1]);
    EXPECT_EQ(T10CORVAN_file_ARRAY[199], lastTenths[200]);
    EXPECT_GT(lastTenths[200], 400) << "the file spans hundreds of rounds";
    EXPECT_EQ(ReadWholeFile("huge.txt").size(), bytes.size()) << "the file is left as it was";
}

TEST_F(Faults, ForbiddenWorksheetNameKeepsTheDefaultName) {
    // Under an "_APP" folder the sheet is named after the file alone.
    fs::create_directory("Lab_APP");
    const struct {
        const char *file;
        const char *sheet;
    } cases[] = {{"lot3", "lot3"}, {"lot[3]*", "Sheet1"}, {"a:b?", "Sheet1"}};
    for (const auto &c : cases) {
        const std::string log = data() + "/Lab_APP/" + c.file;
        WriteWholeFile(log + ".txt", "Data:000\r\n" + std::string(64, ' '));
        SetFileSelectAnswerForTesting(log + ".txt", 1);
        ASSERT_EQ(press(PANEL_READ_FILE), 0);
        SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 0);
        ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
        const FreexlBook book = readWithFreexl(log + ".xls");
        ASSERT_EQ(book.error, "") << c.file;
        EXPECT_EQ(book.sheetName, c.sheet) << c.file;
    }
}

TEST_F(Faults, SaveIntoAReadOnlyFolderTellsTheOperator) {
    if (!fault_->usable())
        GTEST_SKIP() << "as root, a read-only folder needs a filesystem the test may mount";
    WriteWholeFile("12-06-2026.txt", "Data:000\r\n" + std::string(64, ' '));
    WriteWholeFile("12-06-2026.xls", "an earlier workbook");
    SetFileSelectAnswerForTesting("12-06-2026.txt", 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    fault_->makeReadOnly();
    SetConfirmAnswerForTesting(1); // replace it: the folder refuses the new one
    SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 0);
    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    EXPECT_NE(LastOperatorMessageForTesting().find("12-06-2026.xls"), std::string::npos)
        << LastOperatorMessageForTesting();
    EXPECT_EQ(ReadWholeFile("12-06-2026.xls"), "an earlier workbook");
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
}

} // namespace
