// Sheets the writer tests share: the shapes the export writes and the texts
// that stress the string table.
#pragma once

#include "xlswriter.h"

#include <string>

// The cupping sheet as the export writes it: 22 header labels in row 0, then
// per record its number (a number cell) and four texts.
xls::Sheet cuppingSheet(int records);

// The cupping sheet as the export lays it out for printing and filling in:
// the same 22 headings, bold and boxed, frozen and repeated on every printed
// page, a width per column from its heading, landscape and one page wide,
// with the sheet name as the page header and "Page &P of &N" as the footer.
// Per record: its number, date and time as a date and a time, roast colour
// ("0.0") and form; boxed empty score cells ("0.00") and note cells; and a
// total "=SUM" over the scores, 0 when written, shown empty while 0.
xls::Sheet styledCuppingSheet(int records);

// The formats styledCuppingSheet() gives dates and times.
inline const char *const kDateFormat = "yyyy-mm-dd";
inline const char *const kTimeFormat = "hh:mm:ss";

// Texts beyond Latin-1 (ü, ø, Cyrillic, a character beyond U+FFFF), Latin-1
// texts, the last Latin-1 character beside the first beyond it, a long path,
// and numbers of several kinds, under a sheet name that needs the 2-byte form.
xls::Sheet unicodeSheet();

// Enough distinct texts, narrow and wide, to carry the string table over
// many CONTINUE records, ending with a text of `lastText` characters.
xls::Sheet manyTextsSheet(int lastText);

// A path-like text of a little over `characters` characters, with folder
// names beyond Latin-1.
std::string longPath(int characters);
