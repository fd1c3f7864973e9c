// The export button through the real panel, its workbook read back by
// readers that share no code with our writer (libfreexl and xlrd).
#include "cuppingsheet.h"
#include "exportframe.h"
#include "programstate.h"
#include "reader.h"

#include "program_fixture.h"
#include "readback.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char *const kHeader[] = {
    "Item",       "Date",      "Time",        "Roasted Degree", "Whole Bean/Ground", "Sample Name",
    "Roster",     "Fragrance", "Aroma",       "Flavor",         "Fragrance/Aroma",   "Flavor",
    "Aftertaste", "Acidity",   "Body",        "Uniformity",     "Balance",           "Clean Up",
    "Sweetness",  "Overall",   "Total Score", "Cupper"};

struct Row {
    std::string date, time, value, form;
};

// A log file holding `rows` as the analyser sends them, announcing `count`.
std::string logFile(const std::vector<std::string> &records, int count) {
    char header[16];
    std::snprintf(header, sizeof header, "Data:%03d\r\n", count);
    std::string bytes = header;
    for (std::size_t n = 0; n < records.size(); ++n) {
        char mark[32];
        std::snprintf(mark, sizeof mark, "NO%03zu ", n + 1);
        std::string line = mark + records[n];
        line.resize(62, ' ');
        bytes += line + "\r\n";
    }
    return bytes + std::string(64, ' ');
}

xls::Sheet expectedSheet(const std::string &name, const std::vector<Row> &rows) {
    xls::Sheet sheet{name, {}};
    for (int column = 0; column < 22; ++column)
        sheet.cells.push_back({0, column, true, 0, kHeader[column]});
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const int row = static_cast<int>(n) + 1;
        sheet.cells.push_back({row, 0, false, static_cast<double>(n + 1), ""});
        sheet.cells.push_back({row, 1, true, 0, rows[n].date});
        sheet.cells.push_back({row, 2, true, 0, rows[n].time});
        sheet.cells.push_back({row, 3, true, 0, rows[n].value});
        sheet.cells.push_back({row, 4, true, 0, rows[n].form});
    }
    return sheet;
}

class Export : public ProgramTest {
protected:
    // Reads `name` (in the test's folder) and presses the export button.
    void readAndExport(const std::string &name) {
        char path[kPathSize] = {};
        std::strcpy(path, name.c_str());
        ReadFileAndPlot(path);
        SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 0);
        ASSERT_EQ(press(PANEL_SAVE_DATA), 0);
    }

    void expectWorkbook(const std::string &path, const xls::Sheet &expected) {
        EXPECT_EQ(checkCellsWithXlrd(path, expected), "");
        const FreexlBook book = readWithFreexl(path);
        ASSERT_EQ(book.error, "");
        EXPECT_EQ(book.sheetName, expected.name);
        EXPECT_EQ(book.cells.size(), expected.cells.size());
        for (const xls::Cell &cell : expected.cells) {
            const auto found = book.cells.find({cell.row, cell.column});
            ASSERT_NE(found, book.cells.end()) << cell.row << "," << cell.column;
            EXPECT_EQ(found->second.isText, cell.isText);
            EXPECT_EQ(found->second.text, cell.text);
            EXPECT_EQ(found->second.number, cell.number);
        }
    }

    void expectAllHandlesReleased() {
        for (CAObjHandle handle : {EXCEL_App, EXCEL_Workbooks, EXCEL_Workbook, EXCEL_Sheets,
                                   EXCEL_Worksheet, EXCEL_Range})
            EXPECT_EQ(handle, 0u);
        EXPECT_EQ(LiveSpreadsheetHandlesForTesting(), 0);
    }
};

TEST_F(Export, ThreeRecordsWithTheSheetsTexts) {
    WriteWholeFile("05-13-2021.txt",
                   logFile({"Date:2026/01/02 Time:00:00:00 Colour on:0.5 Whole Bean",
                            "Date:2026/12/06 Time:09:05:03 Colour on:123.4 Ground",
                            "Date:2026/12/06 Time:23:59:59 Colour on:999.9 No_form"},
                           3));
    SetCtrlVal(mainPanel, PANEL_MESSAGE, "100%");
    readAndExport("05-13-2021.txt   ");
    expectWorkbook("05-13-2021.xls",
                   expectedSheet("05-13-2021", {{"2026/1/2", "0:0:0", "0.5", "Whole Bean"},
                                                {"2026/12/6", "9:5:3", "123.4", "Ground"},
                                                {"2026/12/6", "23:59:59", "999.9", "N/A"}}));
    expectAllHandlesReleased();
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_EQ(LastConfirmQuestionForTesting(), "") << "no workbook was there to replace";
    EXPECT_EQ(text(PANEL_MESSAGE), "100%") << "the status line is not the export's";
}

TEST_F(Export, TwoHundredRecordsAndAnEmptyMeasurement) {
    std::vector<std::string> records;
    std::vector<Row> rows;
    for (int n = 0; n < 200; ++n) {
        char record[80], value[16];
        std::snprintf(value, sizeof value, "%d.%d", 40 + n / 3, n % 10);
        std::snprintf(record, sizeof record, "Date:2026/12/06 Time:10:%02d:%02d Colour on:%s %s",
                      n / 60, n % 60, value, n % 2 ? "Ground" : "Whole Bean");
        records.push_back(record);
        rows.push_back({"2026/12/6", "10:" + std::to_string(n / 60) + ":" + std::to_string(n % 60),
                        value, n % 2 ? "Ground" : "Whole Bean"});
    }
    WriteWholeFile("big_APP.txt", logFile(records, 200));
    std::filesystem::create_directory("Lab_APP");
    std::filesystem::rename("big_APP.txt", "Lab_APP/12-06-2026.txt");
    readAndExport(folder_.file("Lab_APP/12-06-2026.txt"));
    expectWorkbook(folder_.file("Lab_APP/12-06-2026.xls"), expectedSheet("12-06-2026", rows));

    WriteWholeFile("empty.txt", logFile({}, 0));
    readAndExport("empty.txt");
    expectWorkbook("empty.xls", expectedSheet("empty", {}));
    expectAllHandlesReleased();
}

TEST_F(Export, EveryExportStartsItsOwnApplication) {
    WriteWholeFile("a.txt", logFile({}, 0));
    SetConfirmAnswerForTesting(1); // the second export replaces the first one's workbook
    const int before = SpreadsheetApplicationsCreatedForTesting();
    readAndExport("a.txt");
    readAndExport("a.txt");
    EXPECT_EQ(SpreadsheetApplicationsCreatedForTesting(), before + 2);
    expectAllHandlesReleased();
}

// The cuppers' scores live in the exported workbook: a second export of
// the same log replaces it only when the operator answers Yes. No, and no
// answer at all, keep it byte for byte and start no spreadsheet.
TEST_F(Export, AnExistingWorkbookIsReplacedOnlyOnYes) {
    WriteWholeFile("12-06-2026.txt",
                   logFile({"Date:2026/12/06 Time:09:05:03 Colour on:65.3 Ground"}, 1));
    const std::string scored = "the cuppers' scores";
    WriteWholeFile("12-06-2026.xls", scored);
    const struct {
        int answer;
        bool replaced;
    } answers[] = {{0, false}, {-1, false}, {1, true}};
    for (const auto &a : answers) {
        SCOPED_TRACE(a.answer);
        SetConfirmAnswerForTesting(a.answer);
        SetCtrlAttribute(mainPanel, PANEL_COM_PORT, ATTR_DIMMED, 1);
        const int applications = SpreadsheetApplicationsCreatedForTesting();
        readAndExport("12-06-2026.txt  "); // as the receive path passes the day-log name
        EXPECT_EQ(LastConfirmQuestionForTesting(),
                  "A workbook named 12-06-2026.xls already exists. Replace it?");
        if (a.replaced) {
            expectWorkbook("12-06-2026.xls",
                           expectedSheet("12-06-2026", {{"2026/12/6", "9:5:3", "65.3", "Ground"}}));
            EXPECT_EQ(text(PANEL_MESSAGE), "The cupping sheet was saved as 12-06-2026.xls.")
                << "the earlier refusal is not left standing";
            EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
            EXPECT_FALSE(dimmed(PANEL_COM_PORT));
        } else {
            EXPECT_EQ(ReadWholeFile("12-06-2026.xls"), scored);
            EXPECT_EQ(text(PANEL_MESSAGE),
                      "The cupping sheet was not saved; 12-06-2026.xls was kept.");
            EXPECT_EQ(SpreadsheetApplicationsCreatedForTesting(), applications);
            EXPECT_FALSE(dimmed(PANEL_SAVE_DATA)) << "left to export again";
            EXPECT_TRUE(dimmed(PANEL_COM_PORT)) << "the buttons are left as they were";
        }
        expectAllHandlesReleased();
    }
}

// The file dialog picks "*.txt" in any case; a folder named like a log file
// is not the file's ending; a file with no ending is refused outright.
TEST_F(Export, TheLogsOwnEndingNamesTheWorkbook) {
    const std::string log = logFile({"Date:2026/12/06 Time:09:05:03 Colour on:65.3 Ground"}, 1);
    const Row row{"2026/12/6", "9:5:3", "65.3", "Ground"};
    std::filesystem::create_directories("Lab_APP");
    std::filesystem::create_directories("old.txt.d");
    const struct {
        const char *log;
        const char *workbook;
        const char *sheet;
    } cases[] = {
        {"12-06-2026.TXT", "12-06-2026.xls", "12-06-2026"},
        {"Lab_APP/12-06-2026.Txt", "Lab_APP/12-06-2026.xls", "12-06-2026"},
        {"old.txt.d/12-06-2026.txt", "old.txt.d/12-06-2026.xls", "Sheet1"}, // '/' is refused
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.log);
        WriteWholeFile(c.log, log);
        readAndExport(c.log);
        expectWorkbook(c.workbook, expectedSheet(c.sheet, {row}));
    }
    EXPECT_FALSE(std::filesystem::exists(".xls"));
    EXPECT_FALSE(std::filesystem::exists("old.xls"));
}

TEST_F(Export, ALogWithNoTxtEndingIsRefused) {
    WriteWholeFile("12-06-2026.log",
                   logFile({"Date:2026/12/06 Time:09:05:03 Colour on:65.3 Ground"}, 1));
    SetCtrlAttribute(mainPanel, PANEL_COM_PORT, ATTR_DIMMED, 1);
    const int applications = SpreadsheetApplicationsCreatedForTesting();
    readAndExport("12-06-2026.log");
    EXPECT_EQ(No_Size, 1) << "the file was read";
    EXPECT_EQ(text(PANEL_MESSAGE),
              "The cupping sheet was not saved: 12-06-2026.log does not end in "
              "\".txt\", so there is no name to save the workbook under.");
    EXPECT_EQ(SpreadsheetApplicationsCreatedForTesting(), applications);
    EXPECT_FALSE(dimmed(PANEL_SAVE_DATA));
    EXPECT_TRUE(dimmed(PANEL_COM_PORT));
    for (const auto &entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename(), "12-06-2026.log") << "nothing else is written";
}

TEST_F(Export, ClearObjHandleIgnoresNothingToClear) {
    EXPECT_EQ(ClearObjHandle(nullptr), 0);
    CAObjHandle none = 0;
    EXPECT_EQ(ClearObjHandle(&none), 0);
    CAObjHandle stale = 12345;
    EXPECT_LT(ClearObjHandle(&stale), 0);
    EXPECT_EQ(stale, 0u) << "zeroed even when the discard fails";
}

TEST_F(Export, AFailedHeaderCellSavesNothing) {
    WriteWholeFile("f.txt", logFile({"Date:2026/01/02 Time:00:00:00 Colour on:0.5 Whole Bean"}, 1));
    FailCellWriteForTesting(1, 10);
    readAndExport("f.txt");
    FailCellWriteForTesting(0, 0);
    EXPECT_FALSE(std::filesystem::exists("f.xls"));
    EXPECT_EQ(CellWritesForTesting(), 10) << "columns 1 to 9 written, the 10th failed, no data row";
    expectAllHandlesReleased();
}

TEST_F(Export, ASaveThatFailsTellsTheOperator) {
    WriteWholeFile("g.txt", logFile({}, 0));
    std::filesystem::create_directory("g.xls"); // the workbook cannot take its place
    readAndExport("g.txt");
    EXPECT_NE(LastOperatorMessageForTesting().find("g.xls"), std::string::npos)
        << LastOperatorMessageForTesting();
    EXPECT_TRUE(std::filesystem::is_directory("g.xls"));
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
}

} // namespace
