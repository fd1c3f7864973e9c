/*
 * Turns days into yyyymmdd integers, from the program clock's MM-DD-YYYY date and from a date
 * entry's YYYY-MM-DD text.
 */
#include "historydays.h"

#include "history.h"
#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"

#include <cstdio>

int Today() {
    // DateStr gives MM-DD-YYYY.
    const char *date = DateStr();
    int month = 0, day = 0, year = 0;
    std::sscanf(date, "%2d-%2d-%4d", &month, &day, &year);
    // "12-06-2026" gives 2026*10000 + 12*100 + 6 = 20261206; a field sscanf cannot read stays 0.
    return year * 10000 + month * 100 + day;
}

void ShowDay(int control, int day) {
    SetCtrlVal(mainPanel, control, DayText(day).c_str());
}

int DayOf(int control) {
    char text[16] = {};
    GetCtrlVal(mainPanel, control, text);
    int year = 0, month = 0, day = 0;
    std::sscanf(text, "%4d-%2d-%2d", &year, &month, &day);
    return year * 10000 + month * 100 + day;
}
