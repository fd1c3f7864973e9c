// The texts of one record's fields. The export types the cell texts into the
// sheet, which keeps a date, a time and a value as such; the shown texts
// are what the sheet then shows, and the panel's record table shows them
// too, so that what the operator checks is what the cuppers will see.
//
//   typed:  2026/12/6    9:5:3      65.3   Whole Bean
//   shown:  2026-12-06   09:05:03   65.3   Whole Bean
//   typed and shown alike when no date or time:  2026/0/6   25:0:0
#pragma once

void FormatDateCell(char (&text)[30], int year, int month, int day);
void FormatTimeCell(char (&text)[30], int hour, int minute, int second);
void FormatShownDateCell(char (&text)[30], int year, int month, int day);
void FormatShownTimeCell(char (&text)[30], int hour, int minute, int second);
void FormatValueCell(char (&text)[30], int tenths);
const char *FormCellText(char form);
