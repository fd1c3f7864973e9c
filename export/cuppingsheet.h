// The cupping sheet: a header row of 22 labels, then one row per record.
//
//   Item | Date       | Time     | Roasted Degree | Whole Bean/Ground | Sample Name | ... | Cupper
//   1    | 2026-12-06 | 09:05:03 | 65.3           | Whole Bean        |             |     |
//
// Each record's texts ("2026/12/6", "9:5:3", "65.3") are typed into the
// sheet, which keeps them as a date, a time and a number, as a spreadsheet
// does with what is typed into it; a text that is no date or time (month 0)
// stays text. The sheet is then laid out as a form (sheetform.h).
//
// The worksheet is named after the file last read (the part after the
// "_APP" folder, up to ".txt") and the workbook saved as that path with
// ".xls" in place of ".txt". A file whose name does not end in ".txt" gives
// no names, and nothing is saved for it.
#pragma once

#include "programstate.h"
#include "spreadsheet.h"

// Writes the sheet into the workbook Open_Excel added, and saves it over
// whatever file has the workbook's name (the callers ask first). Returns 0
// when the workbook was saved and a negative status when nothing was saved.
// A save that fails, or a name too long to save under, is shown to the
// operator; a spreadsheet that refuses the range or a header cell is not,
// nor a path with no ".txt" ending, which the callers refuse themselves.
int Record_Data();

// Where the path of the file last read splits into the save base (its first
// `end` characters) and the worksheet name (characters `start` to end - 1).
// Only the path's text up to its terminating zero counts, less the trailing
// spaces of a padded day-log name. `end` is where the file name's ".txt"
// ending begins, in any case; 0 when there is no such ending or nothing
// before it in the file name. `start` is past the last "_APP" before `end`
// and the separator that follows it, 0 when there is none.
struct PathSplit {
    int start;
    int end;
};
PathSplit SplitReadFilePath(const char (&path)[kPathSize]);

// The names an export takes from `path`: the save base and the worksheet
// name, both "" when the path has no ".txt" ending, and the workbook's file
// name (the base and ".xls"), "" too when it would not fit in a path.
// `download` is 0 for a file's last download, which keeps the file's own
// names, or the number (from 1) of an earlier one, whose base and sheet name
// end in " download N": 12-06-2026.txt, download 3 -> "12-06-2026 download 3.xls".
struct ExportNames {
    char saveBase[kPathSize];
    char sheetName[kPathSize];
    char workbook[kPathSize];
};
ExportNames ExportNamesFor(const char (&path)[kPathSize], int download = 0);

// The record rows the sheet of the series gets: one for every record the
// header announced (an announced record that never came shows zeros), and
// one for every record found beyond them, so that a download without a
// header, or with more records than it announced, loses none of them.
int CuppingSheetRows();

// The download the series hold, as ExportNamesFor takes it: 0 when it is the
// last of its file (or the file's downloads are unknown), else its number.
int EarlierDownloadShown();
