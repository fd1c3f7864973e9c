// The chart service over the painted chart widget.
#include "panel.h"
#include "status_p.h"

#include "chartwidget_p.h"
#include "eventloop_p.h"

using namespace kesto::platform;

namespace {

int findChart(int panel, int control, ChartWidget **chart) {
    return lookUpControlAs(panel, control, chartIn, chart);
}

} // namespace

int ClearGraph(int panel, int control) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    chart->clear();
    return 0;
}

int PlotPoints(int panel, int control, const double *x, const double *y, int count, int style,
               int colour, const char *name) {
    ChartWidget *chart = nullptr;
    if (const int status = findChart(panel, control, &chart); status < 0)
        return status;
    if (count < 0 || (count > 0 && (x == nullptr || y == nullptr)))
        return failWith(KESTO_ERR_ARG);
    ChartSeries series;
    series.name = QString::fromUtf8(name == nullptr ? "" : name);
    series.marker = style;
    series.colour = QColor::fromRgb(static_cast<QRgb>(colour));
    series.points.reserve(count);
    for (int i = 0; i < count; ++i)
        series.points.append(QPointF(x[i], y[i]));
    chart->addSeries(std::move(series));
    return 0;
}
