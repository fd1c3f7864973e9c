/*
 * Draws the History chart from scratch on each PlotHistory call. The chart is cleared, its date
 * axis is set, each form's band and control limits are drawn, then the readings of each form and
 * one series of all readings judged outside, then the daily means. Judge and JudgementOf read the
 * judgement last loaded, so LoadJudgement must run before this file plots. Series gather parallel
 * x and y values, and a series without points is never plotted, so the legend names no empty one.
 */
#include "historychart.h"

#include "formnames.h"
#include "judgement.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"
#include "text.h"

#include <string>

namespace {

// Readings whose form is none of these three letters are not plotted at all.
constexpr char kForms[] = {'W', 'G', 'N'};

// A reading's place on the date axis: its day and the time of day.
double when(const ArchivedReading &r) {
    // The x value is a day serial plus the fraction of the day, so readings of one day spread
    // across that day's width.
    return DaySerial(r.day) + DayFraction(r.time);
}

struct Series {
    std::vector<double> x;
    std::vector<double> y;
    void add(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    int count() const { return static_cast<int>(x.size()); }
};

void plot(const Series &series, int style, int colour, const std::string &name) {
    if (series.count() > 0)
        PlotPoints(mainPanel, PANEL_HISTORY_CHART, series.x.data(), series.y.data(), series.count(),
                   style, colour, name.c_str());
}

void plotReadings(const std::vector<ArchivedReading> &readings) {
    Series outside;
    // A reading is added to its form's points and, when judged outside, also to the one outside
    // series, which is plotted after every form.
    for (const char form : kForms) {
        Series points;
        for (const ArchivedReading &r : readings) {
            if (r.form != form)
                continue;
            points.add(when(r), r.tenths / 10.0);
            if (Judge(r.form, r.tenths) != Verdict::Inside)
                outside.add(when(r), r.tenths / 10.0);
        }
        const FormLook look = FormPointLook(form);
        plot(points, look.style, look.colour, ShownFormName(form));
    }
    plot(outside, OutsidePointLook().style, OutsidePointLook().colour, OutsideSeriesName());
}

void plotMeans(const std::vector<DailyMean> &means) {
    for (const char form : {'W', 'G'}) {
        Series line;
        for (const DailyMean &m : means)
            if (m.form == form)
                line.add(DaySerial(m.day) + 0.5, m.meanTenths / 10.0);
        plot(line, VAL_CONNECTED_LINE, FormPointLook(form).colour,
             Fill(Tr("KestoView", "%1, daily mean"), ShownFormName(form)));
    }
}

void plotBandsAndLimits() {
    for (const char form : {'W', 'G'}) {
        const FormJudgement &j = JudgementOf(form);
        const int colour = FormPointLook(form).colour;
        // A band of 550 ± 30 tenths is drawn from 52.0 to 58.0.
        if (j.hasBand)
            PlotBand(mainPanel, PANEL_HISTORY_CHART,
                     (j.band.targetTenths - j.band.toleranceTenths) / 10.0,
                     (j.band.targetTenths + j.band.toleranceTenths) / 10.0, colour,
                     Fill(Tr("KestoView", "%1, target"), ShownFormName(form)).c_str());
        if (!j.hasLimits)
            continue;
        const std::string name = Fill(Tr("KestoView", "%1, control limits"), ShownFormName(form));
        // One legend entry names both lines.
        PlotHorizontalLine(mainPanel, PANEL_HISTORY_CHART, j.limits.lowerTenths / 10.0, colour, "");
        PlotHorizontalLine(mainPanel, PANEL_HISTORY_CHART, j.limits.upperTenths / 10.0, colour,
                           name.c_str());
    }
}

} // namespace

void ClearHistoryChart() {
    ClearGraph(mainPanel, PANEL_HISTORY_CHART);
}

void PlotHistory(const std::vector<ArchivedReading> &readings, const std::vector<DailyMean> &means,
                 int fromDay, int toDay) {
    ClearHistoryChart();
    // The axis ends one day after toDay so that the last day has its full width.
    SetChartXRange(mainPanel, PANEL_HISTORY_CHART, DaySerial(fromDay), DaySerial(toDay) + 1);
    plotBandsAndLimits();
    plotReadings(readings);
    plotMeans(means);
}
