#include "recordchart.h"

#include "formnames.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"

namespace {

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

// The points of each kind, and how many of them come from unchanged rows.
struct Points {
    double x[kKindCount][kMaxRecords];
    double y[kKindCount][kMaxRecords];
    int count[kKindCount];
    int kept[kKindCount];
};

void collect(Points &points, const int *slots, int rows, int unchanged) {
    for (int kind = 0; kind < kKindCount; ++kind)
        points.count[kind] = points.kept[kind] = 0;
    for (int row = 0; row < rows; ++row) {
        const int n = slots[row];
        const int kind = kindOf(Bean_file_ARRAY[n]);
        int &count = points.count[kind];
        points.x[kind][count] = n + 1;
        points.y[kind][count++] = T10CORVAN_file_ARRAY[n] / 10.0;
        if (row < unchanged)
            points.kept[kind] = count;
    }
}

// What the chart holds, as this file plotted it: the kinds with points in
// plotting order (only those, so the legend names no empty form), and how
// many points each has.
int plottedKinds[kKindCount];
int plottedSeries;
int plottedPoints[kKindCount];

// Plots, as new series after those plotted, the kinds from `first` on that
// have points.
void plotKindsFrom(int first, const Points &points) {
    for (int kind = first; kind < kKindCount; ++kind)
        if (points.count[kind] > 0) {
            PlotPoints(mainPanel, PANEL_CHART, points.x[kind], points.y[kind], points.count[kind],
                       kKinds[kind].style, kKinds[kind].colour, ShownFormName(kKinds[kind].form));
            plottedKinds[plottedSeries++] = kind;
        }
}

void plotAfresh(const Points &points) {
    ClearGraph(mainPanel, PANEL_CHART);
    plottedSeries = 0;
    plotKindsFrom(0, points);
}

// The chart can be extended when it still holds what was plotted, every
// kind plotted keeps points, and kinds that gain their first point come
// after all those plotted, where a fresh plot would put them too.
bool canExtend(const Points &points) {
    int series = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const bool plotted = series < plottedSeries && plottedKinds[series] == kind;
        if (plotted != (points.count[kind] > 0) && (plotted || series < plottedSeries))
            return false;
        if (!plotted)
            continue;
        int held = -1;
        if (GetPlotPointCount(mainPanel, PANEL_CHART, ++series, &held) < 0 ||
            held != plottedPoints[kind] || held < points.kept[kind])
            return false;
    }
    return true;
}

void extend(const Points &points) {
    for (int series = 0; series < plottedSeries; ++series) {
        const int kind = plottedKinds[series];
        const int kept = points.kept[kind];
        if (kept < plottedPoints[kind] || kept < points.count[kind])
            ExtendPlot(mainPanel, PANEL_CHART, series + 1, kept, points.x[kind] + kept,
                       points.y[kind] + kept, points.count[kind] - kept);
    }
    plotKindsFrom(plottedSeries > 0 ? plottedKinds[plottedSeries - 1] + 1 : 0, points);
}

} // namespace

void ShowRecordChart(const int *slots, int rows, int unchanged) {
    static Points points;
    collect(points, slots, rows, unchanged);
    if (unchanged > 0 && canExtend(points))
        extend(points);
    else
        plotAfresh(points);
    for (int kind = 0; kind < kKindCount; ++kind)
        plottedPoints[kind] = points.count[kind];
}
