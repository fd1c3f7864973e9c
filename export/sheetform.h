// How the cupping sheet reads and prints as a form: the headings bold, boxed
// and kept in view, the columns wide enough, the readings shown as dates,
// times and one-decimal values, a box per score to fill in and a total that
// adds the scores; printed landscape, one page wide, the headings on every
// page and the sheet's name and page number at the foot.
#pragma once

#include "spreadsheet.h"

// The sheet's columns, A to V, with their headings in row 1.
constexpr int kSheetColumns = 22;
extern const char *const kSheetHeadings[kSheetColumns];

// Formats the worksheet whose rows 2 to `records` + 1 hold records. What the
// spreadsheet refuses is left as it is: the records matter, their looks do not.
void FormatCuppingSheet(CAObjHandle worksheet, int records);
