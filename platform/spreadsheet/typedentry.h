// What a spreadsheet stores for a text typed into a cell.
//
//   "55.8"      -> the number 55.8
//   "2026/12/6" -> a date: 46362, the days since 1899-12-30
//   "9:5:3"     -> a time: 0.3785..., the fraction of a day
//   "2026/0/6"  -> the text itself: no month 0, so nothing is lost
#pragma once

#include <string_view>

namespace kesto::platform {

struct TypedEntry {
    enum Kind { Text, Number, Date, Time } kind;
    double number; // the value of a number, date or time; 0 for a text
};

// A plain decimal number (an optional minus, digits, an optional point and
// digits); a calendar date year/month/day from 1900-03-01 to 9999-12-31;
// a clock time hour:minute:second from 0:0:0 to 23:59:59 (one or two digits
// each). Spaces, signs and exponents beyond that keep the entry a text: the
// program types only what it formatted itself, and a text is never wrong.
TypedEntry typedEntry(std::string_view text);

// Days from 1899-12-30 to `year`-`month`-`day`, the serial of a date cell.
long dateSerial(int year, int month, int day);

} // namespace kesto::platform
