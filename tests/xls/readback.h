// Reading workbooks back with readers that share no code with our writer.
#pragma once

#include "xlswriter.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What libfreexl found in a workbook's first sheet.
struct FreexlBook {
    std::string error; // "" when the file opened and read
    unsigned biffVersion = 0;
    unsigned sheetCount = 0;
    std::string sheetName;
    unsigned rows = 0;
    unsigned columns = 0;
    std::map<std::pair<int, int>, xls::Cell> cells; // the cells that are not empty
    // libfreexl's type of each of them: FREEXL_CELL_INT, _DOUBLE, _TEXT,
    // _SST_TEXT, _DATE, _DATETIME or _TIME. Dates and times come back as
    // texts in `cells` ("2021-05-13", "14:03:00").
    std::map<std::pair<int, int>, unsigned char> types;
};
FreexlBook readWithFreexl(const std::string &path);

// Runs xlrd on `path` (see xlrd_check.py): "" when it read exactly `expected`
// with no warning, else what it reported.
std::string checkCellsWithXlrd(const std::string &path, const xls::Sheet &expected);
// "" when xlrd's compound file reader finds `stream` as the "Workbook" stream
// of `path`, with no warning.
std::string checkStreamWithXlrd(const std::string &path, const std::vector<std::uint8_t> &stream);

// What xlrd, with formatting_info, found in a workbook's first sheet.
enum class ReadKind {
    Number,
    Date, // a number shown with a date or time format
    Text,
    Blank, // empty, but with a style of its own
    Other, // a Boolean or an error
};
struct ReadCell {
    ReadKind kind = ReadKind::Other;
    double number = 0; // Number and Date
    std::string text;  // Text
    std::string numberFormat;
    bool bold = false;
    bool boxed = false; // thin black lines on all four sides
};
struct XlrdBook {
    std::string error;                 // "" when xlrd ran; else what went wrong
    std::vector<std::string> warnings; // what xlrd logged while reading
    std::string sheetName;
    int rows = 0;
    int columns = 0;
    std::map<std::pair<int, int>, ReadCell> cells; // every cell that is not empty
    std::map<int, int> widths;                     // column -> width, for the columns given one
    int frozenRows = 0;
    // Each name, built-in ones as "Print_Titles" and the like: the sheet it
    // belongs to (from 0; -1 for the whole workbook) and the area it refers
    // to (all -1 when it is not one area).
    std::map<std::string, std::pair<int, xls::Area>> names;
};
XlrdBook readWithXlrd(const std::string &path);

// Whether `program` can be run (looked up on PATH).
bool isInstalled(const std::string &program);

// `path` converted by Gnumeric's ssconvert. `warnings` is what it printed on
// stderr ("" for a sound file: a damaged one gets "File is most likely
// corrupted" and the like); `error` is set when it did not convert at all.
struct GnumericCsv {
    std::string error;
    std::string warnings;
    std::vector<std::vector<std::string>> rows; // the CSV's fields, as shown
};
// The values as the cells store them (a date as the converter's default
// date text, a number in full), or as the cells show them with their
// number formats ("2026-12-06", "65.3", a zero total as nothing).
enum class CsvValues { AsStored, AsShown };
GnumericCsv convertToCsvWithGnumeric(const std::string &path,
                                     CsvValues values = CsvValues::AsStored);

// `path` printed to PDF by ssconvert, then read with poppler's pdfinfo and
// pdftotext.
struct PrintedBook {
    std::string error;
    std::string warnings;
    std::vector<std::string> pages; // each page's text, in its layout
    bool landscape = false;         // pages wider than tall
};
PrintedBook printWithGnumeric(const std::string &path);
// The same through LibreOffice (headless), which, unlike Gnumeric, prints
// the rows a sheet repeats on every page.
PrintedBook printWithLibreOffice(const std::string &path);

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes);
std::vector<std::uint8_t> readBytes(const std::string &path);
