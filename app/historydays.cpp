#include "historydays.h"

#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "typedentry.h"

#include <cstdio>

int Today() {
    // DateStr gives MM-DD-YYYY.
    const char *date = DateStr();
    int month = 0, day = 0, year = 0;
    std::sscanf(date, "%2d-%2d-%4d", &month, &day, &year);
    return year * 10000 + month * 100 + day;
}

int DaysBefore(int day, int days) {
    long serial = kesto::platform::dateSerial(day / 10000, day / 100 % 100, day % 100) - days;
    // Days since 1899-12-30 back to a civil date (Howard Hinnant's algorithm,
    // from 1970-01-01, which is serial 25569).
    long z = serial - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2);
    return static_cast<int>(y * 10000 + m * 100 + d);
}

void ShowDay(int control, int day) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    SetCtrlVal(mainPanel, control, text);
}

int DayOf(int control) {
    char text[16] = {};
    GetCtrlVal(mainPanel, control, text);
    int year = 0, month = 0, day = 0;
    std::sscanf(text, "%4d-%2d-%2d", &year, &month, &day);
    return year * 10000 + month * 100 + day;
}
