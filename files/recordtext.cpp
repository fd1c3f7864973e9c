#include "recordtext.h"

#include "format.h"

void FormatDateCell(char (&text)[30], int year, int month, int day) {
    Fmt(text, "%d/%d/%d", year, month, day);
}

void FormatTimeCell(char (&text)[30], int hour, int minute, int second) {
    Fmt(text, "%d:%d:%d", hour, minute, second);
}

void FormatValueCell(char (&text)[30], int tenths) {
    const int whole = tenths / 10;
    Fmt(text, "%d.%d", whole, tenths - 10 * whole);
}

const char *FormCellText(char form) {
    return form == 'W' ? "Whole Bean" : form == 'G' ? "Ground" : "N/A";
}
