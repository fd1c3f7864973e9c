#include "measurementview.h"

#include "cuppingsheet.h"
#include "series.h"
#include "statistics.h"

#include "format.h"
#include "graph.h"
#include "panel_ids.h"
#include "table.h"

namespace {

enum { kNumberColumn = 1, kDateColumn, kTimeColumn, kValueColumn, kFormColumn };
enum { kCountColumn = 1, kMeanColumn, kSpreadColumn, kLeastColumn, kMostColumn };

constexpr char kNotGiven[] = "\xE2\x80\x93"; // an en dash: no value to give

// The cells carry the export's own texts, so what the operator checks on
// screen is what the cupping sheet will say.
void showRecord(int row, int n) {
    char text[30] = {};
    Fmt(text, "%d", n + 1);
    SetTableCellText(mainPanel, PANEL_RECORDS, row, kNumberColumn, text);
    FormatDateCell(text, Year_file_ARRAY[n], Month_file_ARRAY[n], Day_file_ARRAY[n]);
    SetTableCellText(mainPanel, PANEL_RECORDS, row, kDateColumn, text);
    FormatTimeCell(text, Hour_file_ARRAY[n], Min_file_ARRAY[n], Sec_file_ARRAY[n]);
    SetTableCellText(mainPanel, PANEL_RECORDS, row, kTimeColumn, text);
    FormatValueCell(text, T10CORVAN_file_ARRAY[n]);
    SetTableCellText(mainPanel, PANEL_RECORDS, row, kValueColumn, text);
    SetTableCellText(mainPanel, PANEL_RECORDS, row, kFormColumn, FormCellText(Bean_file_ARRAY[n]));
}

// A record as the table shows it.
struct ShownRecord {
    int slot, year, month, day, hour, minute, second, tenths;
    char form;
    bool operator==(const ShownRecord &) const = default;
};

ShownRecord shownAs(int n) {
    return {n,
            Year_file_ARRAY[n],
            Month_file_ARRAY[n],
            Day_file_ARRAY[n],
            Hour_file_ARRAY[n],
            Min_file_ARRAY[n],
            Sec_file_ARRAY[n],
            T10CORVAN_file_ARRAY[n],
            Bean_file_ARRAY[n]};
}

// What the table of panel `shownPanel` holds. After a tick the file has the
// same records as before plus a few, and formatting all 1000 cells again
// would cost more than reading the file; so only rows whose record changed
// are written. A panel loaded afresh has a new handle, and starts over.
int shownPanel = 0;
int shownRows = 0;
ShownRecord shown[kMaxRecords];

// Brings the table in line with the filled slots; true when anything in it
// changed, so the chart and the statistics need refreshing too.
bool showRecords() {
    bool changed = shownPanel != mainPanel;
    if (changed) {
        shownPanel = mainPanel;
        shownRows = 0;
    }
    int rows = 0;
    for (int n = 0; n < kMaxRecords; ++n)
        rows += SlotFilled(n) ? 1 : 0;
    if (changed || rows != shownRows) {
        SetTableRowCount(mainPanel, PANEL_RECORDS, rows);
        changed = true;
    }
    for (int n = 0, row = 0; n < kMaxRecords; ++n) {
        if (!SlotFilled(n))
            continue;
        const ShownRecord now = shownAs(n);
        if (row >= shownRows || !(shown[row] == now)) {
            showRecord(row + 1, n);
            shown[row] = now;
            changed = true;
        }
        ++row;
    }
    shownRows = rows;
    return changed;
}

// Each form has its marker as well as its colour, so the two stay apart
// for an operator who does not see the colours.
struct PointKind {
    char form;
    int style;
    int colour;
};
constexpr PointKind kKinds[] = {
    {'W', VAL_SOLID_CIRCLE, 0x6b3e26},
    {'G', VAL_SOLID_SQUARE, 0xe07b00},
    {'N', VAL_CROSS, 0x808080}, // 'N' and forms not read
};

int kindOf(char form) {
    return form == 'W' ? 0 : form == 'G' ? 1 : 2;
}

void showChart() {
    constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
    double x[kKindCount][kMaxRecords];
    double y[kKindCount][kMaxRecords];
    int count[kKindCount] = {};
    for (int n = 0; n < kMaxRecords; ++n) {
        if (!SlotFilled(n))
            continue;
        const int kind = kindOf(Bean_file_ARRAY[n]);
        x[kind][count[kind]] = n + 1;
        y[kind][count[kind]++] = T10CORVAN_file_ARRAY[n] / 10.0;
    }
    ClearGraph(mainPanel, PANEL_CHART);
    for (int kind = 0; kind < kKindCount; ++kind)
        if (count[kind] > 0)
            PlotPoints(mainPanel, PANEL_CHART, x[kind], y[kind], count[kind], kKinds[kind].style,
                       kKinds[kind].colour, FormCellText(kKinds[kind].form));
}

// A mean or deviation in tenths, to the nearest tenth (halves away from
// zero), in the export's one-decimal form.
void formatTenths(char (&text)[30], double tenths) {
    FormatValueCell(text, static_cast<int>(tenths + 0.5));
}

void showStatisticsRow(int row, const ColourStatistics &s) {
    char text[30] = {};
    auto cell = [row](int column, const char *value) {
        SetTableCellText(mainPanel, PANEL_STATISTICS, row, column, value);
    };
    Fmt(text, "%d", s.count);
    cell(kCountColumn, text);
    formatTenths(text, s.meanTenths);
    cell(kMeanColumn, s.count > 0 ? text : kNotGiven);
    formatTenths(text, s.spreadTenths);
    cell(kSpreadColumn, s.count > 1 ? text : kNotGiven);
    FormatValueCell(text, s.leastTenths);
    cell(kLeastColumn, s.count > 0 ? text : kNotGiven);
    FormatValueCell(text, s.mostTenths);
    cell(kMostColumn, s.count > 0 ? text : kNotGiven);
}

void showStatistics() {
    ColourStatistics statistics[kStatisticsGroups];
    ComputeColourStatistics(statistics);
    // The panel file lists the rows in the order of the groups.
    for (int group = 0; group < kStatisticsGroups; ++group)
        showStatisticsRow(group + 1, statistics[group]);
}

} // namespace

void RefreshMeasurementView() {
    // The chart and the statistics come from the same records as the table.
    if (!showRecords())
        return;
    showChart();
    showStatistics();
}
