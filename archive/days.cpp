/*
 * Turns the archive's yyyymmdd days and hhmmss times into display texts, spreadsheet serials and
 * earlier days by division and remainder: 20261206 splits into year 2026, month 12, day 6.
 */
#include "history.h"

#include "typedentry.h"

#include <chrono>
#include <cstdio>

std::string DayText(int day) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    return text;
}

std::string TimeText(int time) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time / 10000, time / 100 % 100, time % 100);
    return text;
}

double DaySerial(int day) {
    return static_cast<double>(
        kesto::platform::dateSerial(day / 10000, day / 100 % 100, day % 100));
}

double DayFraction(int time) {
    // 90503 gives 9·3600 + 5·60 + 3 = 32703 seconds, and 32703 / 86400 ≈ 0.3785 of a day.
    return (time / 10000 * 3600 + time / 100 % 100 * 60 + time % 100) / 86400.0;
}

int DaysBefore(int day, int count) {
    using namespace std::chrono;
    // sys_days carries the subtraction across months and years: DaysBefore(20260301, 1) gives
    // 20260228.
    const year_month_day date{sys_days{year{day / 10000} / (day / 100 % 100) / (day % 100)} -
                              days{count}};
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(unsigned{date.month()}) * 100 +
           static_cast<int>(unsigned{date.day()});
}
