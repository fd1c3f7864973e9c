// The export button through the real panel, its workbook read back by
// readers that share no code with our writer (libfreexl and xlrd).
#include "cuppingsheet.h"
#include "exportframe.h"
#include "reader.h"
#include "series.h"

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
    readAndExport("05-13-2021.txt   ");
    expectWorkbook("05-13-2021.xls",
                   expectedSheet("05-13-2021", {{"2026/1/2", "0:0:0", "0.5", "Whole Bean"},
                                                {"2026/12/6", "9:5:3", "123.4", "Ground"},
                                                {"2026/12/6", "23:59:59", "999.9", "N/A"}}));
    expectAllHandlesReleased();
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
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
    const int before = SpreadsheetApplicationsCreatedForTesting();
    readAndExport("a.txt");
    readAndExport("a.txt");
    EXPECT_EQ(SpreadsheetApplicationsCreatedForTesting(), before + 2);
    expectAllHandlesReleased();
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
