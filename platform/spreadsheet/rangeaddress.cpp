/*
 * Turns A1-style addresses into 0-based cell areas. parseCell reads a cell's letters as a base-26
 * column number and its digits as a row number. parseRangeAddress splits the text at its first
 * colon, parses both corners and orders them.
 */
#include "rangeaddress.h"

#include <algorithm>
#include <cctype>

namespace kesto::platform {
namespace {

constexpr int kRows = 65536;
constexpr int kColumns = 256;

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// One cell such as "X202" into its 0-based row and column.
bool parseCell(std::string_view text, int *row, int *column) {
    std::size_t pos = 0;
    int letters = 0;
    for (; pos < text.size() && isLetter(text[pos]); ++pos) {
        // A is 1, Z is 26 and AA is 27; IV is 9*26+22 = 256, while IW (257) or any third letter
        // passes 256 and is refused.
        letters = letters * 26 + (std::toupper(static_cast<unsigned char>(text[pos])) - 'A' + 1);
        if (letters > kColumns)
            return false;
    }
    // Letters, then digits with no leading 0: "B", "3", "A0" and "B03" are refused.
    if (pos == 0 || pos == text.size() || text[pos] == '0')
        return false;
    int number = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            return false;
        number = number * 10 + (text[pos] - '0');
        if (number > kRows)
            return false;
    }
    *row = number - 1;
    *column = letters - 1;
    return true;
}

} // namespace

bool parseRangeAddress(std::string_view text, CellArea *area) {
    const std::size_t colon = text.find(':');
    const std::string_view first = text.substr(0, colon);
    const std::string_view last = colon == std::string_view::npos ? first : text.substr(colon + 1);
    int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
    // With no colon both corners are the same cell; "B5:A1" gives rows 0 to 4 and columns 0 to 1.
    if (!parseCell(first, &row1, &column1) || !parseCell(last, &row2, &column2))
        return false;
    *area = {std::min(row1, row2), std::min(column1, column2), std::max(row1, row2),
             std::max(column1, column2)};
    return true;
}

} // namespace kesto::platform
