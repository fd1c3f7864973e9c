// Tables: a control of rows and columns of text that asks the program for
// a cell's text only when it shows that cell.
//
//   const char *recordCell(int row, int column);   // the program's
//   SetTableCellSource(panel, PANEL_RECORDS, recordCell);
//   SetTableRowCount(panel, PANEL_RECORDS, 200);
//
// Rows and columns count from 1, as the rows of a sheet do. The columns,
// their headings and alignment come from the panel file: a QTableView with
// "kind" = "table", the headings in the string list "columns" and those of
// right-aligned columns again in "rightAligned". Setting the rows formats
// nothing: a table of 200 rows asks for the twenty-odd rows in view, when it
// paints them and fits its columns to their texts. Cells are for reading;
// the operator cannot edit them.
//
// Results as in panel.h: 0 on success, a negative code of status.h on failure.
#pragma once

#include "panel.h"

// Gives the text (UTF-8) of the cell at `row`, `column`; the text must stay
// valid until the next call. A source reads the program's state when the
// table paints, so it must answer for any row below the row count.
using TableCellSourcePtr = const char *(*)(int row, int column);

// Sets the function the table asks for its texts; a table without one shows
// empty cells.
int SetTableCellSource(int panel, int control, TableCellSourcePtr source);

// Makes the table `rows` rows long and has it ask again for every cell it
// shows: call it whenever the texts may have changed. Rows are added and
// removed at the end, so the operator's scroll position stays.
int SetTableRowCount(int panel, int control, int rows);
