/*
 * Formats one record's fields into 30-character cell texts. The typed forms carry the numbers
 * unpadded. The shown date and time forms are zero-padded only when Excel_IsDate or Excel_IsTime
 * accepts the values; otherwise they fall back to the typed text, so an impossible date shows as
 * it was typed.
 */
#include "recordtext.h"

#include "format.h"
#include "spreadsheet.h"

void FormatDateCell(char (&text)[30], int year, int month, int day) {
    Fmt(text, "%d/%d/%d", year, month, day);
}

void FormatTimeCell(char (&text)[30], int hour, int minute, int second) {
    Fmt(text, "%d:%d:%d", hour, minute, second);
}

void FormatShownDateCell(char (&text)[30], int year, int month, int day) {
    if (Excel_IsDate(year, month, day))
        Fmt(text, "%04d-%02d-%02d", year, month, day);
    else
        FormatDateCell(text, year, month, day);
}

void FormatShownTimeCell(char (&text)[30], int hour, int minute, int second) {
    if (Excel_IsTime(hour, minute, second))
        Fmt(text, "%02d:%02d:%02d", hour, minute, second);
    else
        FormatTimeCell(text, hour, minute, second);
}

// Widens to long long before negating, so even the most negative int has a magnitude. 653 gives
// "65.3", and -12 gives size 12 and "-1.2".
void FormatValueCell(char (&text)[30], int tenths) {
    // Readings are never below zero, but a control limit can be: the sign
    // goes before the whole value ("-0.5", not "0.-5").
    const long long size = tenths < 0 ? -static_cast<long long>(tenths) : tenths;
    Fmt(text, "%s%lld.%lld", tenths < 0 ? "-" : "", size / 10, size % 10);
}

// Any other byte, 'N' and 0 included, gives "N/A".
const char *FormCellText(char form) {
    return form == 'W' ? "Whole Bean" : form == 'G' ? "Ground" : "N/A";
}
