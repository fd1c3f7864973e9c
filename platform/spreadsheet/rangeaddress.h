// Cell range addresses in A1 form, as Worksheet.Range takes them:
// "B3" is one cell, "A1:X202" the block from A1 to X202.
#pragma once

#include <string_view>

namespace kesto::platform {

// A block of cells; rows and columns from 0, both ends included.
struct CellArea {
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};

// Parses `text` ("B3" or "A1:X202"; letters in either case; the corners in
// either order). Returns false for anything else and for cells beyond a
// sheet's 65536 rows and 256 columns (A to IV), which no workbook can hold.
bool parseRangeAddress(std::string_view text, CellArea *area);

} // namespace kesto::platform
