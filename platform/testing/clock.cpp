// A clock that stands still where a test set it.
#include "clockfiles_seams_p.h"
#include "testing.h"

namespace {

// What every clock read returns while the fake is in; std::tm counts years from 1900 and months
// from 0.
std::tm fixedTime{};

std::tm readFixedTime() {
    return fixedTime;
}

} // namespace

// Zeroing first leaves the weekday, day of year and daylight flag at 0; month 3 is stored as
// tm_mon 2.
void SetClockForTesting(int year, int month, int day, int hour, int minute, int second) {
    fixedTime = std::tm{};
    fixedTime.tm_year = year - 1900;
    fixedTime.tm_mon = month - 1;
    fixedTime.tm_mday = day;
    fixedTime.tm_hour = hour;
    fixedTime.tm_min = minute;
    fixedTime.tm_sec = second;
    kesto::platform::seams::clockNow = readFixedTime;
}

void ClearClockForTesting() {
    kesto::platform::seams::clockNow = kesto::platform::seams::systemLocalTime;
}
