// UTF-8 text as the workbook stores it: UTF-16 code units.
//
// Spreadsheet programs count a text's length in UTF-16 units (a character
// beyond U+FFFF counts twice), so the limits on sheet names and cell texts
// are measured that way here too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xls {

// Decodes UTF-8 into UTF-16. A malformed byte becomes U+FFFD rather than an
// error: file names on Linux are bytes, and a path that is not valid UTF-8
// must still end up readable in a cell.
std::u16string utf8ToUtf16(std::string_view text);

// The longest leading part of `text` that holds at most `units` UTF-16
// units; a character is never split.
std::string utf8Prefix(std::string_view text, std::size_t units);

} // namespace xls
