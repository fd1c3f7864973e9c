// The one formula the writer stores: "=SUM(area)", as a FORMULA record
//   row, column, XF, cached result (8), flags, 4 reserved, token length,
//   tArea 0x25 (first row, last row, first column, last column; the column
//   fields carry the "relative" bits) and tFuncVar 0x22 (1 argument, SUM).
#pragma once

#include "bytes.h"
#include "xlswriter.h"

#include <cstdint>

namespace xls {

// Appends the FORMULA record of `cell` (whose `sumOf` is set), holding its
// `number` as the result until the spreadsheet program recalculates, which
// it does on opening.
void putSumFormula(Bytes &stream, const Cell &cell, std::uint16_t xf);

} // namespace xls
