/*
 * Formats the header and each record line. formatRecord joins the number, date, optional time,
 * colour and form word, each followed by one blank, then pads the line and ends it with "\r\n".
 */
#include "record.h"

#include <cstdio>

namespace sim {

namespace {

const char *formWord(Form form) {
    switch (form) {
    case Form::WholeBean:
        return "Whole Bean";
    case Form::Ground:
        return "Ground";
    case Form::NoForm:
        return "No_form";
    }
    // Reached only for a value outside the three named forms.
    return "No_form";
}

std::string dateField(std::chrono::sys_seconds stamp) {
    using namespace std::chrono;
    // floor<days> gives the calendar day of the stamp; timeField takes the seconds left over as
    // the time of day.
    year_month_day ymd{floor<days>(stamp)};
    char text[32];
    std::snprintf(text, sizeof text, "Date:%04d/%02u/%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string timeField(std::chrono::sys_seconds stamp) {
    using namespace std::chrono;
    hh_mm_ss hms{stamp - floor<days>(stamp)};
    char text[32];
    std::snprintf(text, sizeof text, "Time:%02d:%02d:%02d", static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return text;
}

} // namespace

std::string formatHeader(int count) {
    char text[16];
    std::snprintf(text, sizeof text, "Data:%03d\r\n", count);
    return text;
}

std::string formatRecord(const Record &record) {
    char number[16];
    std::snprintf(number, sizeof number, "NO%03d ", record.number);
    char colour[32];
    // Splits tenths into whole and decimal parts: 653 gives "65.3" and 1053 gives "105.3".
    std::snprintf(colour, sizeof colour, "Colour on:%d.%d ", record.colourTenths / 10,
                  record.colourTenths % 10);

    std::string line = number + dateField(record.stamp) + " ";
    if (record.hasTime) {
        line += timeField(record.stamp) + " ";
    }
    line += colour;
    line += formWord(record.form);
    // Pads with blanks so the line plus its "\r\n" is 64 bytes; for example, a 50-byte line gets
    // 12 blanks. Longer lines are left as they are.
    if (line.size() + 2 < kMinRecordBytes) {
        line.append(kMinRecordBytes - 2 - line.size(), ' ');
    }
    return line + "\r\n";
}

bool formFromLetter(char letter, Form &form) {
    switch (letter) {
    case 'W':
        form = Form::WholeBean;
        return true;
    case 'G':
        form = Form::Ground;
        return true;
    case 'N':
        form = Form::NoForm;
        return true;
    default:
        return false;
    }
}

} // namespace sim
