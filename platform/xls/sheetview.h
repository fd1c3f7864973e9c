// How a sheet looks on screen: its column widths (COLINFO, before the
// cells) and its window (WINDOW2, then PANE when rows are frozen, after the
// cells).
#pragma once

#include "bytes.h"
#include "xlswriter.h"

#include <vector>

namespace xls {

// One COLINFO per run of columns of equal width. Ranges may overlap: a later
// one wins for the columns it covers. `widths` must have passed
// sheetProblem().
void putColumnWidths(Bytes &stream, const std::vector<ColumnWidth> &widths);

// The sheet's window, with `frozenRows` rows at the top kept in view.
void putWindow(Bytes &stream, int frozenRows);

} // namespace xls
