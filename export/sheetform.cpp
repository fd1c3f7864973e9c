#include "sheetform.h"

#include <cstdio>

#include <algorithm>
#include <cstring>

const char *const kSheetHeadings[kSheetColumns] = {
    "Item",       "Date",      "Time",        "Roasted Degree", "Whole Bean/Ground", "Sample Name",
    "Roster",     "Fragrance", "Aroma",       "Flavor",         "Fragrance/Aroma",   "Flavor",
    "Aftertaste", "Acidity",   "Body",        "Uniformity",     "Balance",           "Clean Up",
    "Sweetness",  "Overall",   "Total Score", "Cupper"};

namespace {

// Columns by letter, as the headings above name them.
constexpr char kFirstScored = 'K';    // Fragrance/Aroma: the first of the ten scores
constexpr char kFirstDescribed = 'H'; // Fragrance: the boxes begin at its descriptors
constexpr char kTotal = 'U';

// The widest text a record puts in columns A to E: "200", "2026-12-06",
// "09:05:03", "999.9", "Whole Bean". The other columns are filled by hand.
constexpr int kDataWidth[] = {3, 10, 8, 5, 10};

// Acts on the range at `address` through a handle of its own.
template <class Action> void onRange(CAObjHandle worksheet, const char *address, Action action) {
    VARIANT holder = {};
    CAObjHandle range = 0;
    CA_VariantSetCString(&holder, address);
    if (Excel_WorksheetRange(worksheet, nullptr, holder, CA_DefaultValueVariant(), &range) >= 0)
        action(range);
    CA_DiscardObjHandle(range);
    CA_VariantClear(&holder);
}

// The rows of records in one column, or from one column to another.
void dataRows(char *address, std::size_t size, char first, char last, int records) {
    std::snprintf(address, size, "%c2:%c%d", first, last, records + 1);
}

void setWidths(CAObjHandle worksheet) {
    for (int column = 0; column < kSheetColumns; ++column) {
        const int data = column < 5 ? kDataWidth[column] : 0;
        const int heading = static_cast<int>(std::strlen(kSheetHeadings[column]));
        char address[8] = {};
        std::snprintf(address, sizeof address, "%c1", 'A' + column);
        onRange(worksheet, address, [&](CAObjHandle range) {
            Excel_SetProperty(range, nullptr, Excel_RangeColumnWidth, std::max(data, heading) + 2);
        });
    }
}

void formatHeadings(CAObjHandle worksheet) {
    onRange(worksheet, "A1:V1", [](CAObjHandle range) {
        Excel_SetProperty(range, nullptr, Excel_RangeFontBold, true);
        Excel_SetProperty(range, nullptr, Excel_RangeBoxed, true);
    });
    Excel_SetProperty(worksheet, nullptr, Excel_WorksheetFrozenRows, 1);
}

void formatRecords(CAObjHandle worksheet, int records) {
    struct ColumnFormat {
        char column;
        const char *format;
    };
    // The total of scores not yet given is 0, shown as nothing.
    static constexpr ColumnFormat kFormats[] = {
        {'B', "yyyy-mm-dd"}, {'C', "hh:mm:ss"}, {'D', "0.0"}, {kTotal, "0.00;-0.00;"}};
    char address[16] = {};
    for (const ColumnFormat &f : kFormats) {
        dataRows(address, sizeof address, f.column, f.column, records);
        onRange(worksheet, address, [&](CAObjHandle range) {
            Excel_SetProperty(range, nullptr, Excel_RangeNumberFormat, f.format);
        });
    }
    dataRows(address, sizeof address, kFirstDescribed, kTotal, records);
    onRange(worksheet, address,
            [](CAObjHandle range) { Excel_SetProperty(range, nullptr, Excel_RangeBoxed, true); });
    dataRows(address, sizeof address, kTotal, kTotal, records);
    onRange(worksheet, address, [](CAObjHandle range) {
        char formula[16] = {};
        std::snprintf(formula, sizeof formula, "=SUM(%c2:%c2)", kFirstScored, kTotal - 1);
        Excel_SetProperty(range, nullptr, Excel_RangeFormula, formula);
    });
}

void setUpPrinting(CAObjHandle worksheet) {
    Excel_SetProperty(worksheet, nullptr, Excel_PageLandscape, true);
    Excel_SetProperty(worksheet, nullptr, Excel_PageFitToWidth, true);
    Excel_SetProperty(worksheet, nullptr, Excel_PagePrintTitleRows, "$1:$1");
    Excel_SetProperty(worksheet, nullptr, Excel_PageCenterFooter, "&A, page &P of &N");
}

} // namespace

void FormatCuppingSheet(CAObjHandle worksheet, int records) {
    setWidths(worksheet);
    formatHeadings(worksheet);
    if (records > 0)
        formatRecords(worksheet, records);
    setUpPrinting(worksheet);
}
