/*
 * Turns a typed text into what a spreadsheet cell stores. typedEntry tries a plain number, then a
 * year/month/day date, then an hour:minute:second time, and otherwise keeps the entry as text. The
 * date and time forms share threeFields to split and parse their parts. Excel_IsDate or
 * Excel_IsTime then bounds those parts before dateSerial or the day fraction gives the stored
 * value.
 */
#include "typedentry.h"

#include "spreadsheet.h"

#include <array>
#include <charconv>

namespace kesto::platform {
namespace {

// Splits "a<sep>b<sep>c" into three unsigned decimal fields of 1 to
// `maxDigits` digits each (the first up to `firstDigits`).
bool threeFields(std::string_view text, char separator, int firstDigits, int maxDigits,
                 std::array<int, 3> &fields) {
    for (int i = 0; i < 3; ++i) {
        // The first two fields end at the next separator and the third takes the rest. In
        // "1/2/3/4" the third field is "3/4", which is longer than two digits, so the text fails.
        const std::size_t end = i < 2 ? text.find(separator) : text.size();
        if (end == std::string_view::npos)
            return false;
        const std::string_view field = text.substr(0, end);
        const int limit = i == 0 ? firstDigits : maxDigits;
        if (field.empty() || static_cast<int>(field.size()) > limit)
            return false;
        const auto [at, error] =
            std::from_chars(field.data(), field.data() + field.size(), fields[i]);
        // from_chars for int takes a leading minus, so "-5" would parse; the sign check refuses
        // it. A plus sign or a trailing non-digit stops from_chars early and fails the end check.
        if (error != std::errc{} || at != field.data() + field.size() || fields[i] < 0)
            return false;
        // Skipping end + 1 drops the separator after the first two fields; after the third, text
        // is left empty.
        text.remove_prefix(i < 2 ? end + 1 : end);
    }
    return true;
}

bool asDate(std::string_view text, double *serial) {
    std::array<int, 3> f{};
    if (!threeFields(text, '/', 4, 2, f))
        return false;
    const auto [year, month, day] = f;
    if (!Excel_IsDate(year, month, day))
        return false;
    *serial = static_cast<double>(dateSerial(year, month, day));
    return true;
}

bool asTime(std::string_view text, double *fraction) {
    std::array<int, 3> f{};
    if (!threeFields(text, ':', 2, 2, f))
        return false;
    const auto [hour, minute, second] = f;
    if (!Excel_IsTime(hour, minute, second))
        return false;
    *fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

bool asNumber(std::string_view text, double *number) {
    std::string_view digits = text;
    // The shape is checked by hand because from_chars for double also takes exponents, "inf" and
    // "nan". A lone minus, "5." and ".5" are refused.
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? "" : digits.substr(point + 1);
    const auto allDigits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(part) ||
        (point != std::string_view::npos && part.empty()))
        return false;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
    return error == std::errc{} && at == text.data() + text.size();
}

} // namespace

long dateSerial(int year, int month, int day) {
    // Days since 1970-01-01 by the proleptic Gregorian calendar, shifted to
    // the spreadsheet epoch (1899-12-30 is 25569 days earlier).
    const int y = month <= 2 ? year - 1 : year;
    // Integer division truncates toward zero, so a negative year is shifted first to get a floor:
    // years -400 to -1 fall in era -1.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    // Months count from March (0) so that the leap day ends the year. For December: (153 * 9 + 2)
    // / 5 = 275 days before it.
    const long dayOfYear = (153L * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Tracing 2026-12-6 gives era 5, yearOfEra 26, dayOfYear 280 and dayOfEra 9776. Then 730485 +
    // 9776 - 719468 + 25569 = 46362.
    return era * 146097 + dayOfEra - 719468 + 25569;
}

TypedEntry typedEntry(std::string_view text) {
    double value = 0;
    if (asNumber(text, &value))
        return {TypedEntry::Number, value};
    if (asDate(text, &value))
        return {TypedEntry::Date, value};
    if (asTime(text, &value))
        return {TypedEntry::Time, value};
    return {TypedEntry::Text, 0};
}

} // namespace kesto::platform

namespace {

bool isLeapYear(int year) {
    // 1900 is not a leap year; 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

bool Excel_IsDate(int year, int month, int day) {
    // Before March 1900 the serials of spreadsheet programs disagree (the
    // 1900 leap-day error); no measurement is that old.
    return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && !(year == 1900 && month < 3);
}

bool Excel_IsTime(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}
