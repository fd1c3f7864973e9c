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
};
FreexlBook readWithFreexl(const std::string &path);

// Runs xlrd on `path` (see xlrd_check.py): "" when it read exactly `expected`
// with no warning, else what it reported.
std::string checkCellsWithXlrd(const std::string &path, const xls::Sheet &expected);
// "" when xlrd's compound file reader finds `stream` as the "Workbook" stream
// of `path`, with no warning.
std::string checkStreamWithXlrd(const std::string &path, const std::vector<std::uint8_t> &stream);

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes);
std::vector<std::uint8_t> readBytes(const std::string &path);
