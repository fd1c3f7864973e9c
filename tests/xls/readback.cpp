#include "readback.h"

#include <freexl.h>

#include <cstdio>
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

std::string runXlrdCheck(const char *mode, const std::string &book, const std::string &expected) {
    const std::string command = std::string("/usr/bin/python3 '") + XLRD_CHECK_SCRIPT + "' " +
                                mode + " '" + book + "' '" + expected + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "cannot run " + command;
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = pclose(pipe);
    if (status != 0 && output.empty())
        output = "xlrd_check.py failed with status " + std::to_string(status);
    return status == 0 ? "" : output;
}

xls::Cell freexlCell(int row, int column, const FreeXL_CellValue &value) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        return xls::numberCell(row, column, value.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return xls::numberCell(row, column, value.value.double_value);
    default: // texts, and dates as texts: our writer never writes dates
        return xls::textCell(row, column, value.value.text_value);
    }
}

void readFreexlCells(const void *handle, FreexlBook &book) {
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &book.rows, &columns);
    book.columns = columns;
    for (unsigned row = 0; row < book.rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
                book.error =
                    "cannot read cell " + std::to_string(row) + "," + std::to_string(column);
                return;
            }
            if (value.type != FREEXL_CELL_NULL)
                book.cells[{int(row), int(column)}] = freexlCell(int(row), int(column), value);
        }
    }
}

} // namespace

FreexlBook readWithFreexl(const std::string &path) {
    FreexlBook book;
    const void *handle = nullptr;
    if (const int status = freexl_open(path.c_str(), &handle); status != FREEXL_OK) {
        book.error = "freexl_open failed with " + std::to_string(status);
    } else {
        const char *name = nullptr;
        freexl_get_info(handle, FREEXL_BIFF_VERSION, &book.biffVersion);
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &book.sheetCount);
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
    std::ofstream(expectedPath) << expectationJson(expected);
    return runXlrdCheck("cells", path, expectedPath);
}

std::string checkStreamWithXlrd(const std::string &path, const std::vector<std::uint8_t> &stream) {
    const std::string expectedPath = path + ".expected.bin";
    writeBytes(expectedPath, stream);
    return runXlrdCheck("stream", path, expectedPath);
}

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
