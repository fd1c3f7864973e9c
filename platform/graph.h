// Charts: a control that plots series of (x, y) points as markers.
//
//   ClearGraph(panel, PANEL_CHART);
//   PlotPoints(panel, PANEL_CHART, x, y, 3, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole bean");
//
// Every series keeps its own marker, colour and legend name; the axes fit
// all points plotted since the last clear, with round tick steps. In the
// panel file a chart is a QWidget with "kind" = "chart", and may carry its
// axis titles as "xTitle" and "yTitle" and, in "emptyText", what it says
// while it has no points.
//
// Results as in panel.h: 0 on success, a negative code of status.h on failure.
#pragma once

#include "panel.h"

// Marker styles.
enum { VAL_SOLID_CIRCLE = 1, VAL_SOLID_SQUARE = 2, VAL_SOLID_DIAMOND = 3, VAL_CROSS = 4 };

// Removes every series from the chart.
int ClearGraph(int panel, int control);

// Adds a series of `count` points (x[i], y[i]) drawn with marker `style` in
// `colour` (0xRRGGBB) and named `name` in the legend. The coordinates are
// copied. A series of no points is kept but takes no room in the legend.
int PlotPoints(int panel, int control, const double *x, const double *y, int count, int style,
               int colour, const char *name);
