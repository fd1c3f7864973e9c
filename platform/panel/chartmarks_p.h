// Internal to the platform layer: painting many points at the cost of the
// pixels they cover, not of the points.
//
// A year of readings is some 650,000 points on a chart some 1000 pixels
// wide: a day's readings of one form fall on a few hundred device pixels,
// each under hundreds of markers. Painting every marker would take a second.
// Instead each marker's centre is snapped to a device pixel corner, so that
// the points of one pixel (a cell) have their markers in exactly one place;
// a bitmap of cells notes which are occupied, and each occupied cell stamps
// the marker's coverage once into an alpha mask of the area painted. The mask,
// in the series' colour, is painted in one go. Markers laid over one another
// combine as painting them one by one would (each covers what is left
// uncovered), and a series painted twice over looks as it does once.
//
// A line is drawn through at most four points per device column (the first
// and last of the column, and its lowest and highest, in their order), which
// paints the same pixels as the line through every point.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace kesto::platform {

// From data units to the painter's pixels: x * xScale + xOffset, and so y.
struct PixelMapping {
    double xScale;
    double xOffset;
    double yScale;
    double yOffset;
};

// Paints a marker of one of panel.h's styles centred on `centre`.
void drawMarker(QPainter &painter, const QPointF &centre, int style, const QColor &colour);

// Where the marker of `point` is painted: its pixel snapped to the nearest
// corner of a device pixel (`pixelRatio` device pixels to a pixel).
QPointF markerCentre(const PixelMapping &map, const QPointF &point, double pixelRatio);

// The pixels a marker centred on `centre` may touch, its pen and
// antialiasing included.
QRectF markerReach(const QPointF &centre);

// Paints, within `area`, the markers of `points` in `colour`.
void paintMarkers(QPainter &painter, const QList<QPointF> &points, int style, const QColor &colour,
                  const PixelMapping &map, const QRectF &area);

// Paints a solid line through `points` in the order of their x.
void paintJoined(QPainter &painter, const QList<QPointF> &points, const QColor &colour,
                 const PixelMapping &map);

} // namespace kesto::platform
