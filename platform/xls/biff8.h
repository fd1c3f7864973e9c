// The workbook stream of a workbook with one worksheet, in the record order
// spreadsheet programs expect:
//   globals: BOF, CODEPAGE, WINDOW1, FONT x5, XF x16, STYLE, BOUNDSHEET,
//            SST (+CONTINUE), EXTSST, EOF
//   sheet:   BOF, DIMENSIONS, WINDOW2, one NUMBER or LABELSST per cell, EOF
#pragma once

#include "bytes.h"
#include "xlswriter.h"

namespace xls {

// `sheet` must have passed sheetProblem(). Cells are written in row order;
// of two cells at the same place, the one given later wins, and an empty
// text leaves its cell empty.
Bytes buildWorkbookStream(const Sheet &sheet);

} // namespace xls
