// What the spreadsheet makes of a text typed into a cell: the export types
// the analyser's texts, and a reading must never turn into a wrong number.
#include "typedentry.h"

#include <gtest/gtest.h>

using kesto::platform::dateSerial;
using kesto::platform::TypedEntry;
using kesto::platform::typedEntry;

namespace {

struct Case {
    const char *text;
    TypedEntry::Kind kind;
    double number;
};

constexpr double kNineFiveThree = (9 * 3600 + 5 * 60 + 3) / 86400.0;

const Case kCases[] = {
    // What the export types.
    {"55.8", TypedEntry::Number, 55.8},
    {"0.0", TypedEntry::Number, 0},
    {"999.9", TypedEntry::Number, 999.9},
    {"-3", TypedEntry::Number, -3},
    {"2026/12/6", TypedEntry::Date, 46362},
    {"2024/2/29", TypedEntry::Date, 45351},
    {"1900/3/1", TypedEntry::Date, 61},
    {"9:5:3", TypedEntry::Time, kNineFiveThree},
    {"23:59:59", TypedEntry::Time, 86399 / 86400.0},
    {"0:0:0", TypedEntry::Time, 0},
    // No calendar date or clock time: the text is kept as it was read.
    {"2026/0/6", TypedEntry::Text, 0},
    {"2026/13/1", TypedEntry::Text, 0},
    {"2025/2/29", TypedEntry::Text, 0},
    {"2026/4/31", TypedEntry::Text, 0},
    {"0/0/0", TypedEntry::Text, 0},
    {"1900/2/28", TypedEntry::Text, 0},
    {"25:0:0", TypedEntry::Text, 0},
    {"9:60:0", TypedEntry::Text, 0},
    {"9:5:60", TypedEntry::Text, 0},
    {"9:5", TypedEntry::Text, 0},
    {"123:5:3", TypedEntry::Text, 0},
    // Not a plain decimal number.
    {"", TypedEntry::Text, 0},
    {"5.", TypedEntry::Text, 0},
    {".5", TypedEntry::Text, 0},
    {"-", TypedEntry::Text, 0},
    {" 5", TypedEntry::Text, 0},
    {"5 ", TypedEntry::Text, 0},
    {"+5", TypedEntry::Text, 0},
    {"1e3", TypedEntry::Text, 0},
    {"1.2.3", TypedEntry::Text, 0},
    {"Whole Bean", TypedEntry::Text, 0},
    {"N/A", TypedEntry::Text, 0},
};

TEST(TypedEntry, NumbersDatesAndTimesAreStoredAsSuchAndAnythingElseAsText) {
    for (const Case &c : kCases) {
        const TypedEntry entry = typedEntry(c.text);
        EXPECT_EQ(entry.kind, c.kind) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(entry.number, c.number) << '"' << c.text << '"';
    }
}

TEST(TypedEntry, DateSerialsCountDaysFromTheSpreadsheetEpoch) {
    struct Date {
        int year, month, day;
        long serial;
    };
    const Date dates[] = {{1899, 12, 30, 0},    {1900, 3, 1, 61},     {1970, 1, 1, 25569},
                          {2000, 2, 29, 36585}, {2026, 12, 6, 46362}, {9999, 12, 31, 2958465}};
    for (const Date &d : dates)
        EXPECT_EQ(dateSerial(d.year, d.month, d.day), d.serial) << d.year << "-" << d.month;
}

} // namespace
