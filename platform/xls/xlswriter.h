// Writes a one-sheet Excel 97-2003 workbook (.xls: BIFF8 records in a
// compound file) that Excel, LibreOffice, Gnumeric and xlrd open without a
// repair warning. Plain C++: no Qt, no exceptions.
//
//   xls::Sheet sheet{"Roast", {xls::textCell(0, 0, "Date"), xls::numberCell(1, 0, 42)}};
//   std::string error;
//   if (!xls::writeWorkbook("roast.xls", sheet, &error)) ... error says why
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xls {

// A cell at `row`, `column` (from 0; at most 65535 and 255) holding a number
// or a UTF-8 text of at most 32767 UTF-16 units.
struct Cell {
    int row;
    int column;
    bool isText;
    double number;
    std::string text;
};

inline Cell numberCell(int row, int column, double number) {
    return {row, column, false, number, {}};
}
inline Cell textCell(int row, int column, std::string text) {
    return {row, column, true, 0, std::move(text)};
}

// A worksheet: its name (UTF-8) and its cells, in any order. Of two cells at
// the same place, the later one wins. An empty text makes an empty cell, as
// it does in spreadsheet programs.
struct Sheet {
    std::string name;
    std::vector<Cell> cells;
};

// Longest sheet name, in UTF-16 units, that spreadsheet programs accept.
constexpr int kMaxSheetName = 31;

// Why `name` cannot name a worksheet (empty, longer than kMaxSheetName or
// holding one of : \ / ? * [ ]), or "" when it can.
std::string sheetNameProblem(const std::string &name);

// Why `sheet` cannot be written (its name, a cell out of the sheet's bounds,
// a number that is not finite or a text too long for a cell), or "" when it
// can.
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
