// Writes a one-sheet Excel 97-2003 workbook (.xls: BIFF8 records in a
// compound file) that Excel, LibreOffice, Gnumeric and xlrd open without a
// repair warning. Plain C++: no Qt, no exceptions.
//
//   xls::Sheet sheet{"Roast", {xls::textCell(0, 0, "Date"), xls::numberCell(1, 0, 42)}};
//   std::string error;
//   if (!xls::writeWorkbook("roast.xls", sheet, &error)) ... error says why
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xls {

// How a cell is shown. Cells with equal styles share one cell format (XF)
// in the file; a workbook holds at most 200 distinct number formats, so at
// most 800 distinct styles.
struct Style {
    // A number format as spreadsheet programs write it: "General" (or ""),
    // "0.0", "yyyy-mm-dd", "hh:mm:ss", or "0.00;-0.00;" (zero shown empty);
    // at most 255 UTF-16 units. A date or time is a number (days since
    // 1899-12-30, the time as the fraction of a day) shown with a date or
    // time format.
    std::string numberFormat = "General";
    bool bold = false;
    bool boxed = false; // a thin black border on all four sides
    bool operator==(const Style &) const = default;
};

// A block of cells, `first...` to `last...` inclusive, from 0.
struct Area {
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
    bool operator==(const Area &) const = default;
};

// A cell at `row`, `column` (from 0; at most 65535 and 255) holding a number,
// a UTF-8 text of at most 32767 UTF-16 units, or the formula "=SUM(area)"
// (`sumOf`) whose value when written is `number`; the spreadsheet program
// recalculates it on opening. An empty text with the default style is an
// empty cell; with another style it is an empty cell that keeps the style
// (a box to fill in).
struct Cell {
    int row;
    int column;
    bool isText;
    double number;
    std::string text;
    Style style = {};
    std::optional<Area> sumOf = {};
};

inline Cell numberCell(int row, int column, double number, Style style = {}) {
    return {row, column, false, number, {}, std::move(style), {}};
}
inline Cell textCell(int row, int column, std::string text, Style style = {}) {
    return {row, column, true, 0, std::move(text), std::move(style), {}};
}
inline Cell sumCell(int row, int column, Area area, double value, Style style = {}) {
    return {row, column, false, value, {}, std::move(style), area};
}

// The width of columns `first` to `last` (0 to 255), in 1/256 of the width
// of the digit zero (0 to 65535): a heading of n characters needs about
// (n + 2) * 256. Of two ranges covering a column, the later one wins.
struct ColumnWidth {
    int first;
    int last;
    int width;
};

// How the sheet prints, on A4. Header and footer texts may hold the codes
// &A (sheet name), &P (page number) and &N (page count); an empty one prints
// nothing.
struct PageSetup {
    bool landscape = false;
    bool fitToWidth = false; // one page wide, as many pages tall as needed
    int repeatedRows = 0;    // rows at the top printed again on every page, 0 to 65535
    std::string header;      // UTF-8, at most 255 UTF-16 units
    std::string footer;
};

// A worksheet: its name (UTF-8) and its cells, in any order. Of two cells at
// the same place, the later one wins. `frozenRows` rows at the top (0 to
// 65535) stay in view while the rest scrolls.
struct Sheet {
    std::string name;
    std::vector<Cell> cells;
    std::vector<ColumnWidth> widths = {};
    int frozenRows = 0;
    PageSetup page = {};
};

// Longest sheet name, in UTF-16 units, that spreadsheet programs accept.
constexpr int kMaxSheetName = 31;

// Why `name` cannot name a worksheet (empty, longer than kMaxSheetName or
// holding one of : \ / ? * [ ]), or "" when it can.
std::string sheetNameProblem(const std::string &name);

// Why `sheet` cannot be written (its name, a cell out of the sheet's bounds,
// a number that is not finite, a text too long for a cell, a text cell with
// a formula, a formula's area out of bounds or reversed, a number format,
// header or footer longer than 255 UTF-16 units, more than 200 distinct
// number formats, or a width range, frozen row count or repeated row count out of
// range), or "" when it can.
std::string sheetProblem(const Sheet &sheet);

// The bytes of the .xls file; empty, with the reason in `error` (if given),
// when sheetProblem() finds one or the workbook would outgrow the container
// (about 7 MB, far beyond a cupping sheet).
std::vector<std::uint8_t> buildWorkbook(const Sheet &sheet, std::string *error = nullptr);

// Writes the workbook to `path`. An existing file there is replaced only by a
// complete new one: the bytes go to a temporary file in the same folder,
// which is then renamed over it. On failure returns false with the reason in
// plain words (including the system's message) in `error`, if given, and
// leaves no file of its own behind.
bool writeWorkbook(const std::string &path, const Sheet &sheet, std::string *error);

} // namespace xls
