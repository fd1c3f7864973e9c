/*
 * Connects the tests to readers that share no code with the writer. libfreexl is called in
 * process, and the cells it finds are copied into a FreexlBook. xlrd runs as xlrd_check.py under
 * python3. It is given the workbook and, for the check modes, an expectation file written beside
 * it. Its tab-separated report lines are then parsed into an XlrdBook. Every failure becomes an
 * error string rather than an exception, so that tests can compare it with "".
 */
#include "readback.h"

#include <freexl.h>

#include "run_command.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string jsonString(const std::string &text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Holds only the name and each cell's position and value, e.g. {"name": "S", "cells": [[0, 1,
// "x"], [2, 0, 1.25]]}, so styles are not checked through it. Precision 17 lets each double
// round-trip exactly.
std::string expectationJson(const xls::Sheet &sheet) {
    std::ostringstream out;
    out.precision(17);
    out << "{\"name\": " << jsonString(sheet.name) << ", \"cells\": [";
    const char *separator = "";
    for (const xls::Cell &cell : sheet.cells) {
        out << separator << "[" << cell.row << ", " << cell.column << ", ";
        if (cell.isText)
            out << jsonString(cell.text) << "]";
        else
            out << cell.number << "]";
        separator = ", ";
    }
    out << "]}";
    return out.str();
}

// stderr is merged into the output so that a Python traceback reaches the test's message.
std::string runXlrdCheck(const char *mode, const std::string &book, const std::string &expected) {
    const CommandOutput run = runCommand(std::string("/usr/bin/python3 '") + XLRD_CHECK_SCRIPT +
                                         "' " + mode + " '" + book + "' '" + expected + "' 2>&1");
    // A failure that printed nothing still yields a non-empty message, since callers take "" as
    // success.
    if (run.status != 0 && run.output.empty())
        return "xlrd_check.py failed with status " + std::to_string(run.status);
    return run.status == 0 ? "" : run.output;
}

// getline yields no field after a trailing separator, so an empty one is added: "a\tb\t" gives
// "a", "b", "". A cell line may end with an empty text. Empty input gives no parts.
std::vector<std::string> split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// Undoes xlrd_check.py's escaping of backslashes, tabs and line ends.
std::string unescaped(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing after it and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // "\t" becomes a tab and "\n" a newline. A backslash before any other character yields
        // that character, so a doubled backslash gives one.
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return out;
}

ReadKind readKind(const std::string &name) {
    static const std::map<std::string, ReadKind> kinds = {{"number", ReadKind::Number},
                                                          {"date", ReadKind::Date},
                                                          {"text", ReadKind::Text},
                                                          {"blank", ReadKind::Blank}};
    const auto found = kinds.find(name);
    // Any name other than these four comes back as Other.
    return found == kinds.end() ? ReadKind::Other : found->second;
}

// Fields after kind, row and column: 3 the kind, 4 the number format, 5 bold and 6 boxed, each
// true only as "1", and 7 the value. The value is parsed as a number only for Number and Date, and
// strtod gives 0 if it is not one.
ReadCell readCell(const std::vector<std::string> &fields) {
    ReadCell cell;
    cell.kind = readKind(fields[3]);
    cell.numberFormat = unescaped(fields[4]);
    cell.bold = fields[5] == "1";
    cell.boxed = fields[6] == "1";
    if (cell.kind == ReadKind::Number || cell.kind == ReadKind::Date)
        cell.number = std::strtod(fields[7].c_str(), nullptr);
    else
        cell.text = unescaped(fields[7]);
    return cell;
}

// One line of xlrd_check.py's "read" output; false if it is not one.
bool readLine(const std::vector<std::string> &fields, XlrdBook &book) {
    const std::string &kind = fields.empty() ? "" : fields[0];
    // Each kind needs its exact field count. A known kind with another count counts as no report
    // line, and readWithXlrd turns it into an error.
    if (kind == "sheet" && fields.size() == 4) {
        book.sheetName = unescaped(fields[1]);
        book.rows = std::stoi(fields[2]);
        book.columns = std::stoi(fields[3]);
    } else if (kind == "frozen" && fields.size() == 2) {
        book.frozenRows = std::stoi(fields[1]);
    } else if (kind == "width" && fields.size() == 3) {
        book.widths[std::stoi(fields[1])] = std::stoi(fields[2]);
    } else if (kind == "cell" && fields.size() == 8) {
        // A later line for the same position replaces an earlier one.
        book.cells[{std::stoi(fields[1]), std::stoi(fields[2])}] = readCell(fields);
    } else if (kind == "name" && fields.size() == 7) {
        // Field 2 is the sheet index; fields 3 to 6 fill the area in xls::Area order.
        book.names[unescaped(fields[1])] = {std::stoi(fields[2]),
                                            {std::stoi(fields[3]), std::stoi(fields[4]),
                                             std::stoi(fields[5]), std::stoi(fields[6])}};
    } else if (kind == "warning" && fields.size() == 2) {
        book.warnings.push_back(unescaped(fields[1]));
    } else {
        return false;
    }
    return true;
}

// libfreexl hands dates and times over as texts, so only INT and DOUBLE become number cells.
xls::Cell freexlCell(int row, int column, const FreeXL_CellValue &value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return xls::numberCell(row, column, value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return xls::numberCell(row, column, value.value.double_value);
    default: // texts, and dates and times as texts
        return xls::textCell(row, column, value.value.text_value);
    }
}

void readFreexlCells(const void *handle, FreexlBook &book) {
    // libfreexl reports the column count as unsigned short, so it is read into a local and then
    // widened.
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &book.rows, &columns);
    book.columns = columns;
    for (unsigned row = 0; row < book.rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            // The first failing cell stops the scan: error is set and the cells read so far
            // remain.
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
                book.error =
                    "cannot read cell " + std::to_string(row) + "," + std::to_string(column);
                return;
            }
            // Empty cells are left out, so cells and types hold the same positions.
            if (value.type != FREEXL_CELL_NULL) {
                book.cells[{int(row), int(column)}] = freexlCell(int(row), int(column), value);
                book.types[{int(row), int(column)}] = value.type;
            }
        }
    }
}

} // namespace

FreexlBook readWithFreexl(const std::string &path) {
    FreexlBook book;
    const void *handle = nullptr;
    // When the file does not open, nothing else is read and only error is set.
    if (const int status = freexl_open(path.c_str(), &handle); status != FREEXL_OK) {
        book.error = "freexl_open failed with " + std::to_string(status);
    } else {
        const char *name = nullptr;
        freexl_get_info(handle, FREEXL_BIFF_VERSION, &book.biffVersion);
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &book.sheetCount);
        // Only the first sheet is named and read.
        freexl_get_worksheet_name(handle, 0, &name);
        book.sheetName = name == nullptr ? "" : name;
        if (freexl_select_active_worksheet(handle, 0) == FREEXL_OK)
            readFreexlCells(handle, book);
        else
            book.error = "cannot select the first sheet";
    }
    freexl_close(handle);
    return book;
}

std::string checkCellsWithXlrd(const std::string &path, const xls::Sheet &expected) {
    const std::string expectedPath = path + ".expected.json";
    // The temporary stream is flushed and closed at the end of this statement, before the script
    // reads the file. It is written beside the workbook, so a second check of the same path
    // replaces it.
    std::ofstream(expectedPath) << expectationJson(expected);
    return runXlrdCheck("cells", path, expectedPath);
}

std::string checkStreamWithXlrd(const std::string &path, const std::vector<std::uint8_t> &stream) {
    const std::string expectedPath = path + ".expected.bin";
    writeBytes(expectedPath, stream);
    return runXlrdCheck("stream", path, expectedPath);
}

XlrdBook readWithXlrd(const std::string &path) {
    XlrdBook book;
    const CommandOutput run = runCommand(std::string("/usr/bin/python3 '") + XLRD_CHECK_SCRIPT +
                                         "' read '" + path + "' 2>&1");
    // Blank lines are skipped. The first unrecognised line becomes error, and later ones are
    // ignored.
    for (const std::string &line : split(run.output, '\n')) {
        if (!line.empty() && !readLine(split(line, '\t'), book) && book.error.empty())
            book.error = line;
    }
    // A non-zero status replaces any such error with the status and the whole output.
    if (run.status != 0)
        book.error =
            "xlrd_check.py failed with status " + std::to_string(run.status) + ": " + run.output;
    return book;
}

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes) {
    // The temporary stream is closed when this statement ends, so the bytes are on disk before the
    // function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    // Reads every byte to the end of the file; a file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
