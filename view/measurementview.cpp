#include "measurementview.h"

#include "downloadchoice.h"
#include "programstate.h"
#include "recordtext.h"
#include "statistics.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"

namespace {

enum { kNumberColumn = 1, kDateColumn, kTimeColumn, kValueColumn, kFormColumn };
enum { kGroupColumn = 1, kCountColumn, kMeanColumn, kSpreadColumn, kLeastColumn, kMostColumn };

constexpr char kNotGiven[] = "\xE2\x80\x93"; // an en dash: no value to give
constexpr const char *kGroupNames[kStatisticsGroups] = {"Whole Bean", "Ground", "All"};

// What the tables show, as of the last refresh. The tables ask for a cell's
// text only when they paint it, so a refresh formats nothing: it costs far
// less than the read it follows, however many records changed.
int recordSlot[kMaxRecords]; // the slot each row shows
int recordRows;
ColourStatistics shownStatistics[kStatisticsGroups];

char cellText[30]; // the text last handed to a table

// The cells carry the export's own texts, so what the operator checks on
// screen is what the cupping sheet will say.
const char *recordCell(int row, int column) {
    const int n = recordSlot[row - 1];
    switch (column) {
    case kNumberColumn:
        Fmt(cellText, "%d", n + 1);
        break;
    case kDateColumn:
        FormatDateCell(cellText, Year_file_ARRAY[n], Month_file_ARRAY[n], Day_file_ARRAY[n]);
        break;
    case kTimeColumn:
        FormatTimeCell(cellText, Hour_file_ARRAY[n], Min_file_ARRAY[n], Sec_file_ARRAY[n]);
        break;
    case kValueColumn:
        FormatValueCell(cellText, T10CORVAN_file_ARRAY[n]);
        break;
    default:
        return FormCellText(Bean_file_ARRAY[n]);
    }
    return cellText;
}

// A mean or deviation in tenths, to the nearest tenth (halves away from
// zero), in the export's one-decimal form.
const char *tenthsText(double tenths) {
    FormatValueCell(cellText, static_cast<int>(tenths + 0.5));
    return cellText;
}

const char *statisticsCell(int row, int column) {
    const ColourStatistics &s = shownStatistics[row - 1];
    switch (column) {
    case kGroupColumn:
        return kGroupNames[row - 1];
    case kCountColumn:
        Fmt(cellText, "%d", s.count);
        return cellText;
    case kMeanColumn:
        return s.count > 0 ? tenthsText(s.meanTenths) : kNotGiven;
    case kSpreadColumn:
        return s.count > 1 ? tenthsText(s.spreadTenths) : kNotGiven;
    case kLeastColumn:
        return s.count > 0 ? tenthsText(s.leastTenths) : kNotGiven;
    default:
        return s.count > 0 ? tenthsText(s.mostTenths) : kNotGiven;
    }
}

void showRecords() {
    recordRows = 0;
    for (int n = 0; n < kMaxRecords; ++n)
        if (SlotFilled(n))
            recordSlot[recordRows++] = n;
    SetTableCellSource(mainPanel, PANEL_RECORDS, recordCell);
    SetTableRowCount(mainPanel, PANEL_RECORDS, recordRows);
}

void showStatistics() {
    ComputeColourStatistics(shownStatistics);
    SetTableCellSource(mainPanel, PANEL_STATISTICS, statisticsCell);
    SetTableRowCount(mainPanel, PANEL_STATISTICS, kStatisticsGroups);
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
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

int kindOf(char form) {
    return form == 'W' ? 0 : form == 'G' ? 1 : 2;
}

void showChart() {
    static double x[kKindCount][kMaxRecords];
    static double y[kKindCount][kMaxRecords];
    int count[kKindCount] = {};
    for (int row = 0; row < recordRows; ++row) {
        const int n = recordSlot[row];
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

} // namespace

void RefreshMeasurementView() {
    SetCtrlVal(mainPanel, PANEL_FILE_INFO, Read_file_path);
    ShowDownloadChoice();
    showRecords();
    showChart();
    showStatistics();
}
