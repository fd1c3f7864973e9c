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

// One record's row as the sheet shows it. `stamped` rows hold a real date
// and time, stored as date and time cells; the others keep the texts read.
struct Row {
    std::string date, time, value, form;
    bool stamped = true;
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

// Whether xlrd read `cell` as `kind` shown with `format`.
::testing::AssertionResult isCell(const ReadCell &cell, ReadKind kind, const std::string &format) {
    if (cell.kind == kind && cell.numberFormat == format)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "kind " << static_cast<int>(cell.kind) << ", format \"" << cell.numberFormat << '"';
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

    // The workbook as xlrd reads it and as Gnumeric shows it: the headings,
    // then per record its number, date, time and value as such, its form as
    // text, and a total that is empty until scores are typed.
    void expectWorkbook(const std::string &path, const std::string &sheetName,
                        const std::vector<Row> &rows) {
        const XlrdBook book = readWithXlrd(path);
        ASSERT_EQ(book.error, "");
        EXPECT_TRUE(book.warnings.empty()) << book.warnings.front();
        EXPECT_EQ(book.sheetName, sheetName);
        EXPECT_EQ(book.rows, static_cast<int>(rows.size()) + 1);
        for (int column = 0; column < 22; ++column)
            EXPECT_EQ(book.cells.at({0, column}).text, kHeader[column]);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            SCOPED_TRACE("record " + std::to_string(n + 1));
            const int row = static_cast<int>(n) + 1;
            const ReadKind stamp = rows[n].stamped ? ReadKind::Date : ReadKind::Text;
            EXPECT_TRUE(isCell(book.cells.at({row, 0}), ReadKind::Number, "General"));
            EXPECT_EQ(book.cells.at({row, 0}).number, row);
            EXPECT_TRUE(isCell(book.cells.at({row, 1}), stamp, "yyyy-mm-dd"));
            EXPECT_TRUE(isCell(book.cells.at({row, 2}), stamp, "hh:mm:ss"));
            EXPECT_TRUE(isCell(book.cells.at({row, 3}), ReadKind::Number, "0.0"));
            EXPECT_TRUE(isCell(book.cells.at({row, 4}), ReadKind::Text, "General"));
            EXPECT_EQ(book.cells.at({row, 4}).text, rows[n].form);
        }
        expectShownByGnumeric(path, rows);
    }

    void expectShownByGnumeric(const std::string &path, const std::vector<Row> &rows) {
        if (!isInstalled("ssconvert"))
            return; // xlrd above has read the cells; this shows how they look
        const GnumericCsv csv = convertToCsvWithGnumeric(path, CsvValues::AsShown);
        ASSERT_EQ(csv.error, "");
        EXPECT_EQ(csv.warnings, "");
        ASSERT_EQ(csv.rows.size(), rows.size() + 1);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const Row &r = rows[n];
            std::vector<std::string> shown(22);
            shown[0] = std::to_string(n + 1);
            shown[1] = r.date, shown[2] = r.time, shown[3] = r.value, shown[4] = r.form;
            EXPECT_EQ(csv.rows[n + 1], shown);
        }
    }

    // Landscape, one page wide (no page of columns without their records),
    // the sheet's name and page number at the foot of every page and, where
    // the program prints repeated rows (LibreOffice; Gnumeric does not),
    // the headings on every page.
    void expectPrintedAsAForm(const std::string &workbook) {
        if (!isInstalled("pdftotext") || !isInstalled("ssconvert") || !isInstalled("libreoffice"))
            GTEST_SKIP() << "printing needs poppler-utils, Gnumeric and LibreOffice";
        for (const bool libreOffice : {false, true}) {
            SCOPED_TRACE(libreOffice ? "LibreOffice" : "Gnumeric");
            const PrintedBook printed =
                libreOffice ? printWithLibreOffice(workbook) : printWithGnumeric(workbook);
            ASSERT_EQ(printed.error, "");
            EXPECT_TRUE(printed.landscape);
            ASSERT_GE(printed.pages.size(), 2u);
            for (std::size_t page = 0; page < printed.pages.size(); ++page) {
                const std::string &text = printed.pages[page];
                EXPECT_NE(text.find("12-06-2026, page " + std::to_string(page + 1) + " of " +
                                    std::to_string(printed.pages.size())),
                          std::string::npos)
                    << text;
                EXPECT_NE(text.find("2026-12-06"), std::string::npos) << text;
                if (libreOffice || page == 0) {
                    EXPECT_NE(text.find("Total Score"), std::string::npos) << text;
                }
            }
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
                            "Date:2026/12/06 Time:23:59:59 Colour on:999.9 No_form",
                            "Date:2026/00/06 Time:25:00:00 Colour on:65.0 Ground"},
                           4));
    SetCtrlVal(mainPanel, PANEL_MESSAGE, "100%");
    readAndExport("05-13-2021.txt   ");
    const std::string workbook = (std::filesystem::current_path() / "05-13-2021.xls").string();
    expectWorkbook("05-13-2021.xls", "05-13-2021",
                   {{"2026-01-02", "00:00:00", "0.5", "Whole Bean"},
                    {"2026-12-06", "09:05:03", "123.4", "Ground"},
                    {"2026-12-06", "23:59:59", "999.9", "N/A"},
                    {"2026/0/6", "25:0:0", "65.0", "Ground", false}});
    expectAllHandlesReleased();
    EXPECT_TRUE(dimmed(PANEL_SAVE_DATA));
    EXPECT_FALSE(dimmed(PANEL_COM_PORT));
    EXPECT_EQ(LastConfirmQuestionForTesting(), "") << "no workbook was there to replace";
    EXPECT_EQ(text(PANEL_MESSAGE), "The cupping sheet was saved as " + workbook + ".");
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
        char time[16];
        std::snprintf(time, sizeof time, "10:%02d:%02d", n / 60, n % 60);
        rows.push_back({"2026-12-06", time, value, n % 2 ? "Ground" : "Whole Bean"});
    }
    WriteWholeFile("big_APP.txt", logFile(records, 200));
    std::filesystem::create_directory("Lab_APP");
    std::filesystem::rename("big_APP.txt", "Lab_APP/12-06-2026.txt");
    readAndExport(folder_.file("Lab_APP/12-06-2026.txt"));
    expectWorkbook(folder_.file("Lab_APP/12-06-2026.xls"), "12-06-2026", rows);

    WriteWholeFile("empty.txt", logFile({}, 0));
    readAndExport("empty.txt");
    expectWorkbook("empty.xls", "empty", {});
    expectAllHandlesReleased();
}

// What makes the sheet a form the cuppers can work in and print.
TEST_F(Export, TheSheetIsAFormToFillInAndPrint) {
    std::vector<std::string> records;
    double readings = 0;
    for (int n = 0; n < 150; ++n) {
        char record[80];
        const int tenths = 400 + n * 7 % 300;
        std::snprintf(record, sizeof record, "Date:2026/12/06 Time:09:%02d:%02d Colour on:%d.%d %s",
                      n / 60, n % 60, tenths / 10, tenths % 10, n % 3 ? "Ground" : "Whole Bean");
        records.push_back(record);
        readings += tenths / 10.0;
    }
    WriteWholeFile("12-06-2026.txt", logFile(records, 150));
    readAndExport("12-06-2026.txt");
    const XlrdBook book = readWithXlrd("12-06-2026.xls");
    ASSERT_EQ(book.error, "");

    double sum = 0;
    for (int row = 1; row <= 150; ++row)
        sum += book.cells.at({row, 3}).number;
    EXPECT_NEAR(sum, readings, 1e-6) << "the value column adds up to the readings";
    for (int column = 0; column < 22; ++column) {
        SCOPED_TRACE(kHeader[column]);
        const ReadCell &heading = book.cells.at({0, column});
        EXPECT_TRUE(heading.bold && heading.boxed);
        EXPECT_GE(book.widths.at(column), static_cast<int>(std::strlen(kHeader[column]) + 1) * 256);
    }
    EXPECT_GE(book.widths.at(1), 11 * 256) << "a date is ten characters";
    EXPECT_EQ(book.frozenRows, 1);
    const auto titles = book.names.find("Print_Titles");
    ASSERT_NE(titles, book.names.end());
    EXPECT_EQ(titles->second.second.firstRow, 0);
    EXPECT_EQ(titles->second.second.lastRow, 0);

    // Fragrance (H) to Overall (T) are boxes to fill in; Total Score (U)
    // adds K to T and shows nothing while no score is given.
    for (int row : {1, 150}) {
        for (int column = 7; column <= 19; ++column)
            EXPECT_TRUE(book.cells.at({row, column}).boxed) << row << "," << column;
        EXPECT_TRUE(isCell(book.cells.at({row, 20}), ReadKind::Number, "0.00;-0.00;"));
    }
    EXPECT_EQ(book.cells.count({151, 7}), 0u) << "no boxes below the last record";

    expectPrintedAsAForm("12-06-2026.xls");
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
            expectWorkbook("12-06-2026.xls", "12-06-2026",
                           {{"2026-12-06", "09:05:03", "65.3", "Ground"}});
            EXPECT_EQ(text(PANEL_MESSAGE),
                      "The cupping sheet was saved as " +
                          (std::filesystem::current_path() / "12-06-2026.xls").string() + ".")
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
    const Row row{"2026-12-06", "09:05:03", "65.3", "Ground"};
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
        expectWorkbook(c.workbook, c.sheet, {row});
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
