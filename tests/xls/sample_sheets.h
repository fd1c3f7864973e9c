// Sheets the writer tests share: the shapes the export writes and the texts
// that stress the string table.
#pragma once

#include "xlswriter.h"

#include <string>

// The cupping sheet as the export writes it: 22 header labels in row 0, then
// per record its number (a number cell) and four texts.
xls::Sheet cuppingSheet(int records);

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
