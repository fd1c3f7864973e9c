#include "measurementview.h"

#include "downloadchoice.h"
#include "formnames.h"
#include "judgement.h"
#include "programstate.h"
#include "recordchart.h"
#include "recordscan.h"
#include "recordtext.h"
#include "statistics.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "text.h"

#include <cstring>
#include <string>

namespace {

enum { kNumberColumn = 1, kDateColumn, kTimeColumn, kValueColumn, kFormColumn, kOutsideColumn };
enum { kGroupColumn = 1, kCountColumn, kMeanColumn, kSpreadColumn, kLeastColumn, kMostColumn };

constexpr char kNotGiven[] = "\xE2\x80\x93"; // an en dash: no value to give

// What the tables show, as of the last refresh. The tables ask for a cell's
// text only when they paint it, so a refresh formats nothing: it costs far
// less than the read it follows, however many records changed.
int recordSlot[kMaxRecords]; // the slot each row shows
int recordRows;
ColourStatistics shownStatistics[kStatisticsGroups];

char cellText[30]; // the text last handed to a table

// Dates, times and values are shown as the cupping sheet shows them, so what
// the operator checks on screen is what the cuppers will see; the form is
// named in the operator's language.
const char *recordCell(int row, int column) {
    const int n = recordSlot[row - 1];
    switch (column) {
    case kNumberColumn:
        Fmt(cellText, "%d", n + 1);
        break;
    case kDateColumn:
        FormatShownDateCell(cellText, Year_file_ARRAY[n], Month_file_ARRAY[n], Day_file_ARRAY[n]);
        break;
    case kTimeColumn:
        FormatShownTimeCell(cellText, Hour_file_ARRAY[n], Min_file_ARRAY[n], Sec_file_ARRAY[n]);
        break;
    case kValueColumn:
        FormatValueCell(cellText, T10CORVAN_file_ARRAY[n]);
        break;
    case kFormColumn:
        return ShownFormName(Bean_file_ARRAY[n]);
    default:
        return VerdictText(Judge(Bean_file_ARRAY[n], T10CORVAN_file_ARRAY[n]));
    }
    return cellText;
}

// A mean or deviation in tenths, to the nearest tenth (halves away from
// zero), in the export's one-decimal form.
const char *tenthsText(double tenths) {
    FormatValueCell(cellText, static_cast<int>(tenths + 0.5));
    return cellText;
}

const char *groupName(int group) {
    return group == kWholeBeanRecords ? ShownFormName('W')
           : group == kGroundRecords  ? ShownFormName('G')
                                      : AllFormsName();
}

const char *statisticsCell(int row, int column) {
    const ColourStatistics &s = shownStatistics[row - 1];
    switch (column) {
    case kGroupColumn:
        return groupName(row - 1);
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

// What a row showed at the last refresh: its slot and every field the
// table or the chart takes from it.
struct ShownRecord {
    int slot, year, month, day, hour, minute, second, tenths;
    char form;

    bool operator==(const ShownRecord &) const = default;
};

ShownRecord shownRecord(int n) {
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

// Which download of which file the rows came from: while it stays the same
// and its earlier rows do too, a refresh only adds to what is shown.
struct ShownDownload {
    char path[kPathSize];
    int download;
    int announced;
};
ShownDownload shownFrom;
ShownRecord shownRecords[kMaxRecords];

bool sameDownload() {
    return std::strcmp(shownFrom.path, Read_file_path) == 0 &&
           shownFrom.download == Read_download && shownFrom.announced == No_Size;
}

// Fills the rows afresh and returns how many of the first rows are as they
// were shown. A read mid-download may have cut the last record short, so the
// last row shown may change as the download goes on; when any earlier row
// changed, or rows went, or another download came, nothing is kept.
int showRecords() {
    const int rowsBefore = recordRows;
    const bool sameSource = sameDownload();
    int unchanged = 0;
    recordRows = 0;
    for (int n = 0; n < kMaxRecords; ++n) {
        if (!SlotFilled(n))
            continue;
        const ShownRecord now = shownRecord(n);
        if (sameSource && unchanged == recordRows && recordRows < rowsBefore &&
            shownRecords[recordRows] == now)
            ++unchanged;
        shownRecords[recordRows] = now;
        recordSlot[recordRows++] = n;
    }
    if (recordRows < rowsBefore || unchanged < rowsBefore - 1)
        unchanged = 0;
    std::memcpy(shownFrom.path, Read_file_path, kPathSize);
    shownFrom.download = Read_download;
    shownFrom.announced = No_Size;
    SetTableCellSource(mainPanel, PANEL_RECORDS, recordCell);
    SetTableRowCountKeeping(mainPanel, PANEL_RECORDS, recordRows, unchanged);
    return unchanged;
}

// Only the groups from the first whose figures changed are repainted.
void showStatistics() {
    ColourStatistics now[kStatisticsGroups];
    ComputeColourStatistics(now);
    int unchanged = 0;
    while (unchanged < kStatisticsGroups && now[unchanged] == shownStatistics[unchanged])
        ++unchanged;
    std::memcpy(shownStatistics, now, sizeof now);
    SetTableCellSource(mainPanel, PANEL_STATISTICS, statisticsCell);
    SetTableRowCountKeeping(mainPanel, PANEL_STATISTICS, kStatisticsGroups, unchanged);
}

// "Whole Bean: 4 of 150 readings outside 55.0 ± 3.0" per form with a
// target, counted over the records shown.
void showOutside() {
    std::string text;
    for (const char form : {'W', 'G'}) {
        const FormJudgement &judgement = JudgementOf(form);
        if (!judgement.hasBand)
            continue;
        BandCount count{0, 0, judgement.band};
        for (int row = 0; row < recordRows; ++row) {
            const int n = recordSlot[row];
            if (Bean_file_ARRAY[n] != form)
                continue;
            ++count.total;
            count.outside += JudgeByBand(form, T10CORVAN_file_ARRAY[n]) != Verdict::Inside;
        }
        if (count.total == 0)
            continue;
        if (!text.empty())
            text += '\n';
        text += Fill(Tr("KestoView", "%1: %2"), ShownFormName(form), BandText(count));
    }
    SetCtrlVal(mainPanel, PANEL_OUTSIDE_SUMMARY, text.c_str());
    // Without a target the line takes no room from the readings.
    SetCtrlAttribute(mainPanel, PANEL_OUTSIDE_SUMMARY, ATTR_VISIBLE, !text.empty());
}

} // namespace

void RefreshMeasurementView() {
    SetCtrlVal(mainPanel, PANEL_FILE_INFO, Read_file_path);
    ShowDownloadChoice();
    const int unchanged = showRecords();
    ShowRecordChart(recordSlot, recordRows, unchanged);
    showStatistics();
    showOutside();
}

void RedrawMeasurementView() {
    shownFrom.path[0] = '\0';
    RefreshMeasurementView();
}
