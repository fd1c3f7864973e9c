// Digit and text helpers for the analyser's fixed-width fields and the
// date-named log files. None allocates, stops at a zero byte or reports an
// error: a character that is not a digit counts as 0, and the fixed lengths
// are the caller's to guarantee.
#pragma once

// d1*1000 + d2*100 + d3*10 + d4, each read as a decimal digit ('0'..'9');
// every other character, the zero byte included, counts as 0.
//   C2DecConverter('\0', '1', '5', '\r') == 150
int C2DecConverter(char d1, char d2, char d3, char d4);

// Fills positions 0 .. length-1 of `target` with the 10-character date, then
// letters "I", then the 4-character extension, and pads with spaces up to
// position 16. `length` is 14 to 17; positions from 17 on are not touched.
//   StringMerge(t, "05-13-2021", ".txt", 16)  ->  "05-13-2021II.txt "
void StringMerge(char *target, const char *date, const char *extension, int length);

// Copies exactly characters 0 to 9 of `source`; writes no terminating zero.
void KeepString(char *target, const char *source);

// 1 when characters 0 to 9 of both texts are equal, else 0; all ten are
// compared, zero bytes included.
int StrCompair(const char *first, const char *second);
