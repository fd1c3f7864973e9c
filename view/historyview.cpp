/*
 * Fills the History page from the archive. ShowHistory loads the judgement, readings, per-form
 * statistics and daily means, counts the readings outside per form, plots the chart and points
 * both tables at cell callbacks. Those callbacks read the file's vectors when a cell is painted,
 * so the vectors must stay as ShowHistory or showNothing left them. Every cell text is built in
 * one shared buffer, so a returned pointer holds only until the next cell is formatted.
 */
#include "historyview.h"

#include "formnames.h"
#include "historychart.h"
#include "judgement.h"

#include "history.h"
#include "programstate.h"
#include "recordtext.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "text.h"

#include <string>
#include <vector>

namespace {

// Any column after the file's, the readings table's last, shows the reading's download number.
enum { kDateColumn = 1, kTimeColumn, kValueColumn, kFormColumn, kOutsideColumn, kFileColumn };
enum { kGroupColumn = 1, kCountColumn, kMeanColumn, kSpreadColumn, kLeastColumn, kMostColumn };

constexpr char kNotGiven[] = "\xE2\x80\x93"; // an en dash: no value to give

// What the page shows, as of the last ShowHistory. The tables ask for a
// cell's text only when they paint it.
std::vector<ArchivedReading> readings;
std::vector<FormStatistics> statistics;
std::vector<int> outsidePerForm; // beside statistics

char cellText[300];

const char *tenthsText(double tenths) {
    char text[30] = {};
    // Rounds to whole tenths with halves away from zero: 552.5 gives 553, -12.5 gives -13.
    FormatValueCell(text, static_cast<int>(tenths < 0 ? tenths - 0.5 : tenths + 0.5));
    Fmt(cellText, "%s", text);
    return cellText;
}

const char *readingCell(int row, int column) {
    // Table rows count from 1, vector entries from 0.
    const ArchivedReading &r = readings[static_cast<std::size_t>(row - 1)];
    switch (column) {
    case kDateColumn:
        Fmt(cellText, "%s", DayText(r.day).c_str());
        return cellText;
    case kTimeColumn:
        Fmt(cellText, "%s", TimeText(r.time).c_str());
        return cellText;
    case kValueColumn:
        return tenthsText(r.tenths);
    case kFormColumn:
        return ShownFormName(r.form);
    case kOutsideColumn:
        return VerdictText(Judge(r.form, r.tenths));
    case kFileColumn:
        Fmt(cellText, "%s", r.logFile.c_str());
        return cellText;
    default:
        Fmt(cellText, "%d", r.download);
        return cellText;
    }
}

const char *statisticsCell(int row, int column) {
    const std::size_t n = static_cast<std::size_t>(row - 1);
    const FormStatistics &s = statistics[n];
    switch (column) {
    case kGroupColumn:
        return ShownFormName(s.form);
    case kCountColumn:
        Fmt(cellText, "%d", s.count);
        return cellText;
    case kMeanColumn:
        return tenthsText(s.meanTenths);
    case kSpreadColumn:
        // A single reading has no spread, so only a count of two or more gives one.
        return s.count > 1 ? tenthsText(s.spreadTenths) : kNotGiven;
    case kLeastColumn:
        return tenthsText(s.leastTenths);
    case kMostColumn:
        return tenthsText(s.mostTenths);
    default:
        Fmt(cellText, "%d", outsidePerForm[n]);
        return cellText;
    }
}

void countOutside() {
    outsidePerForm.assign(statistics.size(), 0);
    for (const ArchivedReading &r : readings) {
        if (Judge(r.form, r.tenths) == Verdict::Inside)
            continue;
        for (std::size_t n = 0; n < statistics.size(); ++n)
            outsidePerForm[n] += statistics[n].form == r.form;
    }
}

// Copies the shared buffer into a string, so two values used in one Fill keep their own text.
std::string valueText(double tenths) {
    return tenthsText(tenths);
}

// The readings of `form` shown that `judge` finds outside.
int outsideBy(Verdict (*judge)(char, int), char form) {
    int outside = 0;
    for (const ArchivedReading &r : readings)
        outside += r.form == form && judge(form, r.tenths) != Verdict::Inside;
    return outside;
}

const char *noReadingsText() {
    return Tr("KestoView", "The archive holds no readings of these days.");
}

// "Whole Bean: 4 of 150 readings outside 55.0 ± 3.0" for each form with a
// target, and its control limits when the reference range sets them.
std::string judgementText(const FormStatistics &s) {
    std::string text;
    const FormJudgement &judgement = JudgementOf(s.form);
    if (judgement.hasBand) {
        const BandCount count{outsideBy(JudgeByBand, s.form), s.count, judgement.band};
        text += Fill(Tr("KestoView", "%1: %2"), ShownFormName(s.form), BandText(count)) + "\n";
    }
    if (judgement.hasLimits) {
        // OneOrMany picks the singular text for a count of one reading.
        const std::string outside =
            Fill(OneOrMany(s.count, Tr("KestoView", "%1 of 1 reading outside them"),
                           Tr("KestoView", "%1 of %2 readings outside them")),
                 outsideBy(JudgeByLimits, s.form), s.count);
        text += Fill(Tr("KestoView", "%1: control limits %2 to %3 (mean ± 3 SD of %4 readings); "
                                     "%5"),
                     ShownFormName(s.form), valueText(judgement.limits.lowerTenths),
                     valueText(judgement.limits.upperTenths), judgement.limits.count, outside) +
                "\n";
    }
    return text;
}

void showMessage() {
    std::string text;
    for (const FormStatistics &s : statistics)
        text += judgementText(s);
    // Without readings there is nothing to judge, so the notice replaces any text built.
    if (readings.empty())
        text = noReadingsText();
    // Trailing newlines are dropped so the message ends on its last line.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, text.c_str());
}

void showNothing(const char *message) {
    // Emptying the vectors before the row counts drop to 0 leaves the cell callbacks nothing stale
    // to read.
    readings.clear();
    statistics.clear();
    outsidePerForm.clear();
    ClearHistoryChart();
    SetTableRowCountKeeping(mainPanel, PANEL_HISTORY_READINGS, 0, 0);
    SetTableRowCountKeeping(mainPanel, PANEL_HISTORY_STATISTICS, 0, 0);
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, message);
}

int readArchive(DayRange shown, DayRange reference, std::vector<DailyMean> &means) {
    // The judgement is loaded first because countOutside, the chart and the cells all judge by it;
    // the first negative status stops the remaining reads.
    int status = LoadJudgement(reference.from, reference.to);
    if (status >= 0)
        status = ArchivedReadings(shown.from, shown.to, readings);
    if (status >= 0)
        status = ArchivedFormStatistics(shown.from, shown.to, statistics);
    if (status >= 0)
        status = ArchivedDailyMeans(shown.from, shown.to, means);
    return status;
}

} // namespace

int ShowHistory(DayRange shown, DayRange reference) {
    std::vector<DailyMean> means;
    if (const int status = readArchive(shown, reference, means); status < 0) {
        showNothing(Archive_problem.c_str());
        return status;
    }
    // Counted before the tables are set, since statisticsCell reads outsidePerForm.
    countOutside();
    PlotHistory(readings, means, shown.from, shown.to);
    SetTableCellSource(mainPanel, PANEL_HISTORY_READINGS, readingCell);
    // Keeping 0 rows repaints every row of the table.
    SetTableRowCountKeeping(mainPanel, PANEL_HISTORY_READINGS, static_cast<int>(readings.size()),
                            0);
    SetTableCellSource(mainPanel, PANEL_HISTORY_STATISTICS, statisticsCell);
    SetTableRowCountKeeping(mainPanel, PANEL_HISTORY_STATISTICS,
                            static_cast<int>(statistics.size()), 0);
    showMessage();
    return 0;
}

void ShowEmptyHistory() {
    showNothing(noReadingsText());
}
