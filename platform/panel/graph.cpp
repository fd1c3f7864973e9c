// The chart service over the painted chart widget.
#include "panel.h"
#include "status_p.h"

#include "chartwidget_p.h"
#include "eventloop_p.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace kesto::platform;

namespace {

// Fails with the lookup's code for a bad panel or control, and with KESTO_ERR_WRONG_KIND when the
// control holds no chart.
int findChart(int panel, int control, ChartWidget **chart) {
    return lookUpControlAs(panel, control, chartIn, chart);
}

// The chart and series `series` (from 1) of it, or a negative code.
int findSeries(int panel, int control, int series, ChartWidget **chart) {
    if (const int status = findChart(panel, control, chart); status < 0)
        return status;
    // Series count from 1: with two series, 1 and 2 pass while 0 and 3 fail with KESTO_ERR_ARG.
    if (series < 1 || series > (*chart)->series().size())
        return failWith(KESTO_ERR_ARG);
    return 0;
}

QString nameOf(const char *name) {
    return QString::fromUtf8(name == nullptr ? "" : name);
}

// The int is taken as a QRgb; fromRgb ignores its alpha byte, so 0xFF0000 gives opaque red.
QColor colourOf(int colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

int plotLevel(int panel, int control, ChartLevel level) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    // An infinite or NaN level is refused; reversed bounds are swapped, so a band from 5 to 2 is
    // stored as 2 to 5.
    if (!std::isfinite(level.low) || !std::isfinite(level.high))
        return failWith(KESTO_ERR_ARG);
    if (level.high < level.low)
        std::swap(level.low, level.high);
    chart->addLevel(std::move(level));
    return 0;
}

} // namespace

int ClearGraph(int panel, int control) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    chart->clear();
    return 0;
}

int GetPlotPointCount(int panel, int control, int series, int *points) {
    ChartWidget *chart = nullptr;
    if (const int status = findSeries(panel, control, series, &chart); status < 0)
        return status;
    if (points == nullptr)
        return failWith(KESTO_ERR_ARG);
    *points = static_cast<int>(chart->series()[series - 1].points.size());
    return 0;
}

int ExtendPlot(int panel, int control, int series, int keep, const double *x, const double *y,
               int count) {
    ChartWidget *chart = nullptr;
    if (const int status = findSeries(panel, control, series, &chart); status < 0)
        return status;
    // keep may equal the present count, which only appends: with 10 points, keep 10 and count 3
    // give 13, while keep 4 and count 0 cut the series to 4. x and y may be null only when count
    // is 0.
    if (keep < 0 || keep > chart->series()[series - 1].points.size() || count < 0 ||
        (count > 0 && (x == nullptr || y == nullptr)))
        return failWith(KESTO_ERR_ARG);
    QList<QPointF> tail;
    tail.reserve(count);
    for (int i = 0; i < count; ++i)
        tail.append(QPointF(x[i], y[i]));
    chart->replaceTail(series - 1, keep, tail);
    return 0;
}

// Each call adds a new series, whose number from 1 is the series count after the call; style is
// stored as the marker as given.
int PlotPoints(int panel, int control, const double *x, const double *y, int count, int style,
               int colour, const char *name) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    if (count < 0 || (count > 0 && (x == nullptr || y == nullptr)))
        return failWith(KESTO_ERR_ARG);
    ChartSeries series;
    series.name = nameOf(name);
    series.marker = style;
    series.colour = colourOf(colour);
    series.points.reserve(count);
    for (int i = 0; i < count; ++i)
        series.points.append(QPointF(x[i], y[i]));
    chart->addSeries(std::move(series));
    return 0;
}

int PlotBand(int panel, int control, double yLow, double yHigh, int colour, const char *name) {
    // Band and line differ only in the band flag; a line has low equal to high.
    return plotLevel(panel, control, {nameOf(name), yLow, yHigh, colourOf(colour), true});
}

int PlotHorizontalLine(int panel, int control, double y, int colour, const char *name) {
    return plotLevel(panel, control, {nameOf(name), y, y, colourOf(colour), false});
}

int SetChartXRange(int panel, int control, double xLow, double xHigh) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    if (!std::isfinite(xLow) || !std::isfinite(xHigh))
        return failWith(KESTO_ERR_ARG);
    // Reversed bounds are put in order; equal bounds reach setXRange as low == high, which makes x
    // fit the points again.
    chart->setXRange(std::min(xLow, xHigh), std::max(xLow, xHigh));
    return 0;
}
