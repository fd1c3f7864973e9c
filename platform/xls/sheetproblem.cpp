// What a sheet may hold: whatever passes here is written as a file every
// spreadsheet program opens.
#include "xlswriter.h"

#include "utf8.h"

#include <cmath>
#include <set>
#include <tuple>

namespace xls {
namespace {

// Rows and columns are 0-based, so 65535 and 255 are the last indexes of 65536 rows and 256
// columns.
constexpr int kMaxRow = 65535;
constexpr int kMaxColumn = 255;
constexpr int kMaxColumnWidth = 65535;
constexpr std::size_t kMaxCellText = 32767;
constexpr std::size_t kMaxShortText = 255; // headers, footers, number formats
// Excel refuses a workbook with more than a few hundred number formats of
// its own; a sheet needs a handful.
constexpr std::size_t kMaxNumberFormats = 200;

bool isRow(int row) {
    return row >= 0 && row <= kMaxRow;
}
bool isColumn(int column) {
    return column >= 0 && column <= kMaxColumn;
}

std::string cellName(const Cell &cell) {
    // Messages count from 1, so the cell at row 0, column 2 reads "row 1, column 3".
    return "row " + std::to_string(cell.row + 1) + ", column " + std::to_string(cell.column + 1);
}

std::string areaProblem(const Area &area) {
    // Bounds are checked before order, so an area that is both out of range and reversed is
    // reported as outside the sheet.
    if (!isRow(area.firstRow) || !isRow(area.lastRow) || !isColumn(area.firstColumn) ||
        !isColumn(area.lastColumn))
        return "lies outside the 65536 rows and 256 columns of a sheet";
    if (area.firstRow > area.lastRow || area.firstColumn > area.lastColumn)
        return "ends before it begins";
    return "";
}

std::string cellProblem(const Cell &cell) {
    if (!isRow(cell.row) || !isColumn(cell.column))
        return "the cell at " + cellName(cell) +
               " lies outside the 65536 rows and 256 columns of a sheet";
    // NaN and infinities are rejected only for number cells; a text cell's number is not checked.
    if (!cell.isText && !std::isfinite(cell.number))
        return "the cell at " + cellName(cell) + " holds a number that is not finite";
    // The limit counts UTF-16 units, not UTF-8 bytes, so a character outside the Basic
    // Multilingual Plane counts as 2.
    if (cell.isText && utf8ToUtf16(cell.text).size() > kMaxCellText)
        return "the text at " + cellName(cell) + " is longer than 32767 characters";
    // A text cell with sumOf set is rejected before its area is checked.
    if (cell.isText && cell.sumOf)
        return "the cell at " + cellName(cell) + " holds both a text and a formula";
    if (cell.sumOf) {
        if (std::string problem = areaProblem(*cell.sumOf); !problem.empty())
            return "the area summed at " + cellName(cell) + " " + problem;
    }
    // Every cell's number format is measured, text cells included.
    if (utf8ToUtf16(cell.style.numberFormat).size() > kMaxShortText)
        return "the number format at " + cellName(cell) + " is longer than 255 characters";
    return "";
}

// Each distinct style is a cell format of its own, at most 4 per number
// format (bold or not, boxed or not), so the formats bound them too.
std::string formatCountProblem(const std::vector<Cell> &cells) {
    // The empty format counts as one distinct format like any other string.
    std::set<std::string> formats;
    for (const Cell &cell : cells) {
        formats.insert(cell.style.numberFormat);
        // The check stops at the 201st distinct format, without scanning the remaining cells.
        if (formats.size() > kMaxNumberFormats)
            return "the cells have more than 200 distinct number formats";
    }
    return "";
}

std::string widthProblem(const ColumnWidth &width) {
    const std::string columns =
        "columns " + std::to_string(width.first + 1) + " to " + std::to_string(width.last + 1);
    if (!isColumn(width.first) || !isColumn(width.last))
        return "the width of " + columns + " is for columns outside the 256 of a sheet";
    if (width.first > width.last)
        return "the width of " + columns + " is for columns that end before they begin";
    // A width of 0 is accepted; only negative widths or widths above 65535 fail.
    if (width.width < 0 || width.width > kMaxColumnWidth)
        return "the width of " + columns + " is out of the range 0 to 65535";
    return "";
}

std::string pageProblem(const Sheet &sheet) {
    // Zero means nothing is frozen; negative counts and counts above 65535 fail here.
    if (!isRow(sheet.frozenRows))
        return "the frozen row count " + std::to_string(sheet.frozenRows) +
               " is out of the range 0 to 65535";
    if (!isRow(sheet.page.repeatedRows))
        return "the repeated row count " + std::to_string(sheet.page.repeatedRows) +
               " is out of the range 0 to 65535";
    if (utf8ToUtf16(sheet.page.header).size() > kMaxShortText)
        return "the page header is longer than 255 characters";
    if (utf8ToUtf16(sheet.page.footer).size() > kMaxShortText)
        return "the page footer is longer than 255 characters";
    return "";
}

} // namespace

std::string sheetNameProblem(const std::string &name) {
    if (name.empty())
        return "the sheet name is empty";
    // Length is counted in UTF-16 units, so 31 Cyrillic letters pass even though they take 62
    // UTF-8 bytes.
    if (utf8ToUtf16(name).size() > static_cast<std::size_t>(kMaxSheetName))
        return "the sheet name \"" + name + "\" is longer than 31 characters";
    // Searching UTF-8 bytes is enough here, because the forbidden characters are ASCII and no
    // multi-byte UTF-8 sequence contains an ASCII byte.
    if (name.find_first_of(":\\/?*[]") != std::string::npos)
        return "the sheet name \"" + name + "\" holds one of the characters : \\ / ? * [ ]";
    return "";
}

// Only the first problem found is returned, checked in this order: name, each cell in turn, number
// format count, widths, then page settings. An empty string means the sheet passed.
std::string sheetProblem(const Sheet &sheet) {
    if (std::string problem = sheetNameProblem(sheet.name); !problem.empty())
        return problem;
    for (const Cell &cell : sheet.cells) {
        if (std::string problem = cellProblem(cell); !problem.empty())
            return problem;
    }
    if (std::string problem = formatCountProblem(sheet.cells); !problem.empty())
        return problem;
    for (const ColumnWidth &width : sheet.widths) {
        if (std::string problem = widthProblem(width); !problem.empty())
            return problem;
    }
    return pageProblem(sheet);
}

} // namespace xls
