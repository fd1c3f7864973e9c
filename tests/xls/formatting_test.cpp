// Styles, column widths, frozen rows, sums and print setup, read back by
// readers that share no code with the writer: xlrd for formats, fonts,
// borders, widths and panes; libfreexl for dates and times; Gnumeric for
// sums recalculated on opening and for the sheet as printed.
#include "readback.h"
#include "sample_sheets.h"
#include "temp_folder.h"

#include <freexl.h>
#include <gtest/gtest.h>

namespace {

// Only boxed is set and every other member keeps its default, so cells given this style differ
// from plain ones by their lines alone.
const xls::Style kBoxed{.boxed = true};

// The kind xlrd should report for a written cell. An empty text is Blank. A number is Date only
// when its format is exactly kDateFormat or kTimeFormat; any other format, even one that reads
// like a date, expects Number.
ReadKind expectedKind(const xls::Cell &cell) {
    if (cell.isText)
        return cell.text.empty() ? ReadKind::Blank : ReadKind::Text;
    const std::string &format = cell.style.numberFormat;
    return format == kDateFormat || format == kTimeFormat ? ReadKind::Date : ReadKind::Number;
}

// Expands each width range into one entry per column: {first 2, last 4, width 10} yields columns
// 2, 3 and 4 mapped to 10. A later overlapping range overwrites an earlier one, and columns in no
// range are absent, as in XlrdBook::widths.
std::map<int, int> expectedWidths(const xls::Sheet &sheet) {
    std::map<int, int> widths;
    for (const xls::ColumnWidth &range : sheet.widths)
        for (int column = range.first; column <= range.last; ++column)
            widths[column] = range.width;
    return widths;
}

// EXPECT rather than ASSERT, so a failed write is reported with the writer's error and the path is
// still returned; the readers then fail on that file with their own message.
std::string write(const TempFolder &folder, const xls::Sheet &sheet) {
    const std::string path = folder.file("book.xls");
    std::string error;
    EXPECT_TRUE(xls::writeWorkbook(path, sheet, &error)) << error;
    return path;
}

// One test parameter: a label, which names the test instance and is printed for it, and the sheet
// that every Formatting test writes and reads back.
struct Layout {
    const char *label;
    xls::Sheet sheet;
};

// Found by gtest through argument-dependent lookup and printed for a failing test instead of a
// dump of the parameter's bytes.
void PrintTo(const Layout &layout, std::ostream *out) {
    *out << layout.label;
}

// A sheet of no cells that still has widths, a freeze and a page setup; a
// header row alone (a workbook stream under 4096 bytes, in the mini stream);
// 200 records (far beyond); a lone boxed empty cell far from A1.
std::vector<Layout> layouts() {
    // Built from the header-only sheet so that its widths, freeze and page setup stay, then
    // stripped of every cell.
    xls::Sheet noCells = styledCuppingSheet(0);
    noCells.cells.clear();
    return {{"NoCells", noCells},
            {"HeaderOnly", styledCuppingSheet(0)},
            {"TwoHundredRecords", styledCuppingSheet(200)},
            {"OneBoxedBlank", {"Blank", {xls::textCell(5, 7, "", kBoxed)}}}};
}

// Each test writes its own copy of the parameter's sheet into a fresh temporary folder before it
// runs, so no test reads a file that another one wrote.
class Formatting : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override { path_ = write(folder_, GetParam().sheet); }
    TempFolder folder_;
    std::string path_;
};

TEST_P(Formatting, XlrdFindsEachCellsKindValueAndStyle) {
    const xls::Sheet &sheet = GetParam().sheet;
    const XlrdBook book = readWithXlrd(path_);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.warnings, std::vector<std::string>{});
    EXPECT_EQ(book.sheetName, sheet.name);
    // This count, together with finding each written cell below, means xlrd found exactly the
    // written positions, no more and no fewer.
    EXPECT_EQ(book.cells.size(), sheet.cells.size()) << "cells found that were never written";
    for (const xls::Cell &cell : sheet.cells) {
        SCOPED_TRACE("cell " + std::to_string(cell.row) + "," + std::to_string(cell.column));
        const auto found = book.cells.find({cell.row, cell.column});
        ASSERT_NE(found, book.cells.end());
        const ReadCell &read = found->second;
        EXPECT_EQ(read.kind, expectedKind(cell));
        EXPECT_EQ(read.text, cell.text);
        // Text cells expect 0, the ReadCell default, because readCell fills number only for Number
        // and Date.
        EXPECT_EQ(read.number, cell.isText ? 0 : cell.number);
        EXPECT_EQ(read.numberFormat, cell.style.numberFormat);
        EXPECT_EQ(read.bold, cell.style.bold);
        EXPECT_EQ(read.boxed, cell.style.boxed);
    }
}

TEST_P(Formatting, XlrdFindsTheWidthsAndTheFrozenRows) {
    const XlrdBook book = readWithXlrd(path_);
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.widths, expectedWidths(GetParam().sheet));
    EXPECT_EQ(book.frozenRows, GetParam().sheet.frozenRows);
}

TEST_P(Formatting, FreexlAndGnumericReadEveryTextWithoutComplaint) {
    const FreexlBook freexl = readWithFreexl(path_);
    EXPECT_EQ(freexl.error, "");
    if (!isInstalled("ssconvert"))
        GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
    const GnumericCsv csv = convertToCsvWithGnumeric(path_);
    EXPECT_EQ(csv.error, "");
    EXPECT_EQ(csv.warnings, "");
    for (const xls::Cell &cell : GetParam().sheet.cells) {
        // Only non-empty texts are compared: numbers and blank cells have no text of their own to
        // match.
        if (!cell.isText || cell.text.empty())
            continue;
        SCOPED_TRACE("cell " + std::to_string(cell.row) + "," + std::to_string(cell.column));
        // at() throws when libfreexl has no cell at that position, and gtest reports the exception
        // as a failure of this test.
        EXPECT_EQ(freexl.cells.at({cell.row, cell.column}).text, cell.text);
        // The CSV may hold fewer rows or fields than the sheet implies, so both bounds are
        // asserted before indexing.
        ASSERT_LT(std::size_t(cell.row), csv.rows.size());
        ASSERT_LT(std::size_t(cell.column), csv.rows[cell.row].size());
        EXPECT_EQ(csv.rows[cell.row][cell.column], cell.text);
    }
}

// Each instance is named by its layout's label, for example
// Sheets/Formatting.XlrdFindsTheWidthsAndTheFrozenRows/NoCells.
INSTANTIATE_TEST_SUITE_P(Sheets, Formatting, testing::ValuesIn(layouts()),
                         [](const auto &param) { return std::string(param.param.label); });

// A number is a date or a time only through its format: libfreexl and xlrd
// decide by the format string alone.
TEST(DatesAndTimes, ComeBackAsDatesAndTimes) {
    // 0.5 + 3 / 86400 is half a day plus three seconds, hence "12:00:03", and the .75 of 44329.75
    // is three quarters of a day, hence 18:00. The "0.00" row holds a fractional value too, yet it
    // must stay a plain double with no text.
    const struct {
        const char *format;
        double value;
        unsigned char freexlType;
        const char *freexlText;
        ReadKind xlrdKind;
    } cases[] = {
        {"yyyy-mm-dd", 44329, FREEXL_CELL_DATE, "2021-05-13", ReadKind::Date},
        {"dd.mm.yyyy", 36526, FREEXL_CELL_DATE, "2000-01-01", ReadKind::Date},
        {"hh:mm:ss", 0.5 + 3 / 86400.0, FREEXL_CELL_TIME, "12:00:03", ReadKind::Date},
        {"yyyy-mm-dd hh:mm", 44329.75, FREEXL_CELL_DATETIME, "2021-05-13 18:00:00", ReadKind::Date},
        {"0.00", 44329.5, FREEXL_CELL_DOUBLE, "", ReadKind::Number},
    };
    xls::Sheet sheet{"Dates", {}};
    // Row i holds case i in column 0, so the row number also indexes cases when checking.
    for (int row = 0; row < int(std::size(cases)); ++row)
        sheet.cells.push_back(xls::numberCell(row, 0, cases[row].value, {cases[row].format}));
    TempFolder folder;
    const std::string path = write(folder, sheet);
    const FreexlBook freexl = readWithFreexl(path);
    ASSERT_EQ(freexl.error, "");
    const XlrdBook xlrd = readWithXlrd(path);
    ASSERT_EQ(xlrd.error, "");
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].format);
        // Compared as int so that gtest prints numbers rather than unsigned char characters.
        EXPECT_EQ(int(freexl.types.at({row, 0})), int(cases[row].freexlType));
        EXPECT_EQ(freexl.cells.at({row, 0}).text, cases[row].freexlText);
        EXPECT_EQ(xlrd.cells.at({row, 0}).kind, cases[row].xlrdKind);
        // Compared exactly: the double must come back unchanged, not rounded by its format.
        EXPECT_EQ(xlrd.cells.at({row, 0}).number, cases[row].value);
    }
}

// The value stored with a sum is only what readers show until they
// recalculate; Gnumeric recalculates on opening, so a wrong stored value
// must not survive. The sums' areas are relative, over rows and columns.
TEST(SumFormula, GnumericComputesTheSumAndXlrdReadsTheStoredValue) {
    // Areas read as {first row, last row, first column, last column}. {0,1,0,1} covers all four
    // numbers, 1.25+2.5+4+0.25 = 8. {0,0,0,1} is row 0, 1.25+2.5 = 3.75. {1,1,1,1} is the lone
    // 0.25. The stored 0 and -7 differ from their sums, so only a recalculating reader shows 8 and
    // 0.25.
    const xls::Sheet sheet{
        "Sums",
        {xls::numberCell(0, 0, 1.25), xls::numberCell(0, 1, 2.5), xls::numberCell(1, 0, 4),
         xls::numberCell(1, 1, 0.25), xls::sumCell(2, 0, {0, 1, 0, 1}, 0),
         xls::sumCell(2, 1, {0, 0, 0, 1}, 3.75, kBoxed), xls::sumCell(2, 2, {1, 1, 1, 1}, -7)}};
    TempFolder folder;
    const std::string path = write(folder, sheet);
    const XlrdBook xlrd = readWithXlrd(path);
    ASSERT_EQ(xlrd.error, "");
    EXPECT_EQ(xlrd.warnings, std::vector<std::string>{});
    // xlrd does not recalculate, so it must return each stored value, wrong ones included.
    for (const auto &[column, stored] : {std::pair{0, 0.0}, {1, 3.75}, {2, -7.0}}) {
        EXPECT_EQ(xlrd.cells.at({2, column}).kind, ReadKind::Number);
        EXPECT_EQ(xlrd.cells.at({2, column}).number, stored);
    }
    EXPECT_TRUE(xlrd.cells.at({2, 1}).boxed);
    if (!isInstalled("ssconvert"))
        GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
    const GnumericCsv csv = convertToCsvWithGnumeric(path);
    EXPECT_EQ(csv.warnings, "");
    // Two rows of numbers and the row of sums.
    ASSERT_EQ(csv.rows.size(), 3u);
    EXPECT_EQ(csv.rows[2], (std::vector<std::string>{"8", "3.75", "0.25"}));
}

TEST(Styles, EightHundredDistinctStylesEachKeepTheirFormat) {
    xls::Sheet sheet{"Styles", {}};
    // The format "0 "k"", with k = i / 4, is shared by four consecutive rows. Those rows differ by
    // bold (odd i) and boxed (i % 4 of 2 or 3), so all 800 styles are distinct. Row 399, for
    // example, has format 0 "99" and is bold and boxed.
    for (int i = 0; i < 800; ++i)
        sheet.cells.push_back(xls::numberCell(
            i, 0, i, {"0 \"" + std::to_string(i / 4) + "\"", i % 2 == 1, i % 4 >= 2}));
    TempFolder folder;
    const XlrdBook book = readWithXlrd(write(folder, sheet));
    ASSERT_EQ(book.error, "");
    EXPECT_EQ(book.warnings, std::vector<std::string>{});
    // Rows 0 to 3 cover all four bold and boxed combinations of one format. Rows 399, 798 and 799
    // check that styles far down the list still keep their own format.
    for (const int row : {0, 1, 2, 3, 399, 798, 799}) {
        SCOPED_TRACE(row);
        const ReadCell &read = book.cells.at({row, 0});
        EXPECT_EQ(read.numberFormat, sheet.cells[row].style.numberFormat);
        EXPECT_EQ(read.bold, sheet.cells[row].style.bold);
        EXPECT_EQ(read.boxed, sheet.cells[row].style.boxed);
    }
}

} // namespace
