// The workbook stream of a workbook with one worksheet, in the record order
// spreadsheet programs expect:
//   globals: BOF, CODEPAGE, WINDOW1, DATEMODE, the fonts and formats
//            (styletable.h), BOUNDSHEET, the print titles (printsetup.h),
//            SST (+CONTINUE), EXTSST, EOF
//   sheet:   BOF, the page setup (printsetup.h), COLINFO, DIMENSIONS, one
//            NUMBER, LABELSST, BLANK or FORMULA per cell, WINDOW2, PANE, EOF
#pragma once

#include "bytes.h"
#include "xlswriter.h"

namespace xls {

// `sheet` must have passed sheetProblem(). Cells are written in row order;
// of two cells at the same place, the one given later wins, and an empty
// text leaves its cell empty (keeping its style, if it has one).
Bytes buildWorkbookStream(const Sheet &sheet);

} // namespace xls
