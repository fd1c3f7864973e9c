// How a sheet prints.
//   In the sheet: PRINTGRIDLINES, WSBOOL (fit to page), HEADER, FOOTER and
//   SETUP, before the column widths and the cells.
//   In the globals, after BOUNDSHEET, for rows repeated on every page: a
//   SUPBOOK for this workbook, an EXTERNSHEET naming its sheet, and the
//   built-in name Print_Titles referring to the rows.
#pragma once

#include "bytes.h"
#include "xlswriter.h"

namespace xls {

// `page` must have passed sheetProblem().
void putPageSetup(Bytes &stream, const PageSetup &page);

// Appends nothing when `repeatedRows` is 0.
void putPrintTitles(Bytes &stream, int repeatedRows);

} // namespace xls
