// Tables: a control of rows and columns of text cells.
//
//   SetTableRowCount(panel, PANEL_RECORDS, 2);
//   SetTableCellText(panel, PANEL_RECORDS, 1, 1, "1");    // row 1, column 1
//
// Rows and columns count from 1, as the rows of a sheet do. The columns and
// their headings come from the panel file (a QTableWidget); the program sets
// the number of rows and the cells' texts (UTF-8). Cells are for reading:
// the operator cannot edit them.
//
// Status codes as in panel.h: 0 on success, a negative value on failure.
#pragma once

#include "panel.h"

// Failure code beside those of panel.h.
enum {
    UIE_OUT_OF_RANGE = -10 // a row or column outside the table, or a negative row count
};

// Makes the table `rows` rows long: rows past it go, new rows start empty.
int SetTableRowCount(int panel, int control, int rows);

// Sets the text of one cell; setting the text a cell already shows costs
// next to nothing, so a table can be refilled whole after every read.
int SetTableCellText(int panel, int control, int row, int column, const char *text);
