// A day's log of several downloads through the real panel: Read file…,
// the operator chooses an earlier download, Export writes its own workbook.
#include "programstate.h"

#include "analyser_records.h"
#include "file_bytes.h"
#include "program_fixture.h"
#include "readback.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Download n of the log holds records whose value is n, so a workbook tells
// which download it came from.
std::string download(int records, int n, const std::string &time) {
    std::string bytes = CountHeader(std::to_string(1000 + records).substr(1));
    for (int r = 1; r <= records; ++r)
        bytes += AnalyserRecord(r, std::to_string(n) + "0.5", "Ground", "2026/12/06", time);
    return bytes;
}

class DownloadsOfALog : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        WriteWholeFile("12-06-2026.txt", download(3, 1, "08:00:00") + download(5, 2, "09:30:15") +
                                             download(2, 3, "11:45:00"));
        SetFileSelectAnswerForTesting(folder_.file("12-06-2026.txt"), 1);
    }

    // The values of the workbook's roast-colour column, as libfreexl reads them.
    std::vector<double> exportedValues(const std::string &workbook) {
        const FreexlBook book = readWithFreexl(workbook);
        EXPECT_EQ(book.error, "");
        std::vector<double> values;
        for (const auto &[place, cell] : book.cells)
            if (place.first > 0 && place.second == 3)
                values.push_back(cell.number);
        return values;
    }
};

TEST_F(DownloadsOfALog, ReadFileShowsTheLastAndExportsTheChosenOneUnderItsOwnName) {
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA)) << "a file with records can be exported";
    EXPECT_FALSE(dimmed(PANEL_DOWNLOAD));
    EXPECT_EQ(text(PANEL_DOWNLOAD), "3 of 3: 2 records, 2026-12-06 11:45:00 to 11:45:00");
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 2);

    ASSERT_EQ(ChooseListItemForTesting(mainPanel, PANEL_DOWNLOAD, 1), 0);
    EXPECT_EQ(text(PANEL_DOWNLOAD), "2 of 3: 5 records, 2026-12-06 09:30:15 to 09:30:15");
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 5);
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 5, 4), "20.5");
    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    EXPECT_EQ(exportedValues("12-06-2026 download 2.xls"), std::vector<double>(5, 20.5));
    EXPECT_FALSE(std::filesystem::exists("12-06-2026.xls")) << "the last download's name is kept";

    // The last download keeps the day's own name.
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    EXPECT_EQ(exportedValues("12-06-2026.xls"), std::vector<double>(2, 30.5));
}

TEST_F(DownloadsOfALog, AFileWithoutRecordsIsNotOfferedForExport) {
    WriteWholeFile("empty.txt", CountHeader("000") + std::string(128, ' '));
    SetFileSelectAnswerForTesting(folder_.file("empty.txt"), 1);
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_EQ(text(PANEL_MESSAGE), "No records in " + folder_.file("empty.txt"));
    EXPECT_TRUE(dimmed(PANEL_DOWNLOAD)) << "one download leaves nothing to choose";
}

} // namespace

namespace {

// Records the header did not announce are exported all the same: a
// download without a header, or with more records than it announced.
TEST_F(DownloadsOfALog, EveryRecordFoundHasItsRow) {
    const struct {
        const char *name;
        std::string bytes;
        std::size_t rows;
    } logs[] = {
        {"headerless.txt",
         AnalyserRecord(1) + AnalyserRecord(2) + AnalyserRecord(3) + std::string(64, ' '), 3},
        {"more.txt",
         CountHeader("002") + AnalyserRecord(1) + AnalyserRecord(2) + AnalyserRecord(3) +
             AnalyserRecord(4) + std::string(64, ' '),
         4},
        {"fewer.txt",
         CountHeader("004") + AnalyserRecord(1) + AnalyserRecord(2) + std::string(64, ' '),
         4}, // the announced rows that never came show zeros, as they always did
    };
    for (const auto &log : logs) {
        SCOPED_TRACE(log.name);
        WriteWholeFile(log.name, log.bytes);
        SetFileSelectAnswerForTesting(folder_.file(log.name), 1);
        ASSERT_EQ(press(PANEL_READ_FILE), 0);
        ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
        const std::string workbook =
            std::string(log.name).replace(std::strlen(log.name) - 4, 4, ".xls");
        EXPECT_EQ(exportedValues(workbook).size(), log.rows);
    }
}

// A file that changed since it was listed is read afresh when a download it
// no longer holds is chosen, so the list and the view tell what it holds.
TEST_F(DownloadsOfALog, ChoosingADownloadTheFileNoLongerHoldsReadsItAfresh) {
    ASSERT_EQ(press(PANEL_READ_FILE), 0);
    WriteWholeFile("12-06-2026.txt", download(3, 1, "08:00:00"));
    ASSERT_EQ(ChooseListItemForTesting(mainPanel, PANEL_DOWNLOAD, 2), 0);
    EXPECT_EQ(text(PANEL_DOWNLOAD), "1 of 1: 3 records, 2026-12-06 08:00:00 to 08:00:00");
    EXPECT_EQ(TableRowCountForTesting(mainPanel, PANEL_RECORDS), 3);
    EXPECT_EQ(TableCellTextForTesting(mainPanel, PANEL_RECORDS, 1, 4), "10.5");
}

} // namespace
