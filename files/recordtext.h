// The texts of one record's fields as people read them: the cupping sheet's
// cells and the panel's record table show the same.
//
//   2026/12/6   9:5:3   65.3   Whole Bean
#pragma once

void FormatDateCell(char (&text)[30], int year, int month, int day);
void FormatTimeCell(char (&text)[30], int hour, int minute, int second);
void FormatValueCell(char (&text)[30], int tenths);
const char *FormCellText(char form);
