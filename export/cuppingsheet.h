// The cupping sheet: a header row of 22 labels, then one row per record.
//
//   Item | Date     | Time   | Roasted Degree | Whole Bean/Ground | Sample Name | ... | Cupper
//   1    | 2026/12/6| 9:5:3  | 65.3           | Whole Bean        |             |     |
//
// The worksheet is named after the file last read (the part after the
// "_APP" folder, up to ".txt") and the workbook saved as that path with
// ".xls" in place of ".txt".
#pragma once

#include "globals.h"
#include "spreadsheet.h"

extern VARIANT EXCEL_RangeAddress; // the writing range's address, within one export
extern VARIANT EXCEL_SaveName;     // the workbook's file name, within one export
extern ERRORINFO EXCEL_ErrorInfo;  // filled by the cell writes; nothing reads it

// Writes the sheet into the workbook Open_Excel added, and saves it. Returns
// 0 when the workbook was saved and a negative status when nothing was saved.
// A save that fails, or a name too long to save under, is shown to the
// operator; a spreadsheet that refuses the range or a header cell is not
// (the export button, like the spreadsheet, says nothing then).
int Record_Data();

// Where the path of the file last read splits into the save base (its first
// `end` characters) and the worksheet name (characters `start` to end - 1).
struct PathSplit {
    int start;
    int end;
};
PathSplit SplitReadFilePath(const char (&path)[kPathSize]);

// The names an export takes from `path`: the save base (the workbook is saved
// as the base and ".xls") and the worksheet name, each a text that ends at
// the path's terminating zero if the split reaches past it.
struct ExportNames {
    char saveBase[kPathSize];
    char sheetName[kPathSize];
};
ExportNames ExportNamesFor(const char (&path)[kPathSize]);

// The texts of one data row's cells, as the sheet shows them.
void FormatDateCell(char (&text)[30], int year, int month, int day);
void FormatTimeCell(char (&text)[30], int hour, int minute, int second);
void FormatValueCell(char (&text)[30], int tenths);
const char *FormCellText(char form);
