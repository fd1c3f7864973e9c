// Markers and lines of many points, painted per device pixel.
#include "chartmarks_p.h"

#include "chartlayout_p.h"
#include "panel.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kesto::platform {
namespace {

// Room beyond a marker's radius for its pen and antialiasing: a cross's
// square caps reach 1.5 pixels past its corners.
constexpr double kMarkerMargin = 3.0;
constexpr double kLineWidth = 2.0;

// The coverage of one marker on the device pixels around its centre, which
// lies on the corner of pixel (reach, reach).
struct Stamp {
    int reach = 0;
    int size = 0;
    std::vector<std::uint8_t> alpha; // size * size, row by row

    const std::uint8_t *row(int y) const {
        return alpha.data() + static_cast<std::size_t>(y) * size;
    }
};

int stampReach(double ratio) {
    return static_cast<int>(std::ceil((kMarkerRadius + kMarkerMargin) * ratio));
}

Stamp stampOf(int style, double ratio) {
    Stamp stamp;
    stamp.reach = stampReach(ratio);
    stamp.size = 2 * stamp.reach + 1;
    QImage image(stamp.size, stamp.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        const double centre = stamp.reach / ratio;
        drawMarker(painter, QPointF(centre, centre), style, Qt::white);
    }
    stamp.alpha.resize(static_cast<std::size_t>(stamp.size) * stamp.size);
    for (int y = 0; y < stamp.size; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < stamp.size; ++x)
            stamp.alpha[static_cast<std::size_t>(y) * stamp.size + x] =
                static_cast<std::uint8_t>(qAlpha(line[x]));
    }
    return stamp;
}

// One byte per device pixel of `rect`, all 0 at first.
struct PixelGrid {
    QRect rect;
    std::vector<std::uint8_t> bytes;

    explicit PixelGrid(const QRect &r)
        : rect(r), bytes(static_cast<std::size_t>(r.width()) * r.height(), 0) {}
    // The bytes of row `y`, from the grid's left edge.
    std::uint8_t *row(int y) {
        return bytes.data() + static_cast<std::size_t>(y - rect.top()) * rect.width();
    }
};

// Data units to the device pixel a marker is snapped to: the one rule by
// which markers are painted and the pixels they cover repainted.
struct DeviceSnap {
    double xScale, xOffset, yScale, yOffset;
    DeviceSnap(const PixelMapping &map, double ratio)
        : xScale(map.xScale * ratio), xOffset(map.xOffset * ratio + 0.5),
          yScale(map.yScale * ratio), yOffset(map.yOffset * ratio + 0.5) {}
    double x(double value) const { return std::floor(value * xScale + xOffset); }
    double y(double value) const { return std::floor(value * yScale + yOffset); }
};

// Notes the cell of every point in `cells` (device pixels); false when no
// point falls in one.
bool markCells(PixelGrid &cells, const QList<QPointF> &points, const PixelMapping &map,
               double ratio) {
    const DeviceSnap snap(map, ratio);
    const QRect &r = cells.rect;
    // Compared as doubles before any conversion, so that values far off the
    // grid (and NaN, which no comparison passes) are never made integers.
    const double left = r.left(), right = r.right() + 1.0, top = r.top(), bottom = r.bottom() + 1.0;
    bool any = false;
    for (const QPointF &p : points) {
        const double x = snap.x(p.x());
        const double y = snap.y(p.y());
        if (x >= left && x < right && y >= top && y < bottom) {
            cells.row(static_cast<int>(y))[static_cast<int>(x) - r.left()] = 1;
            any = true;
        }
    }
    return any;
}

// Lays the stamp of every occupied cell over `mask`, in row order, and
// returns the rectangle of the mask that any stamp touched.
QRect stampCells(PixelGrid &mask, PixelGrid &cells, const Stamp &stamp) {
    const QRect &target = mask.rect;
    QRect touched;
    for (int cy = cells.rect.top(); cy <= cells.rect.bottom(); ++cy) {
        const std::uint8_t *occupied = cells.row(cy);
        for (int cx = cells.rect.left(); cx <= cells.rect.right(); ++cx) {
            if (occupied[cx - cells.rect.left()] == 0)
                continue;
            const QRect reach = QRect(cx - stamp.reach, cy - stamp.reach, stamp.size, stamp.size)
                                    .intersected(target);
            touched |= reach;
            const int width = reach.width();
            for (int y = reach.top(); y <= reach.bottom(); ++y) {
                std::uint8_t *alpha = mask.row(y) + (reach.left() - target.left());
                const std::uint8_t *cover =
                    stamp.row(y - cy + stamp.reach) + (reach.left() - cx + stamp.reach);
                // What a marker covers of what is still uncovered.
                for (int x = 0; x < width; ++x)
                    alpha[x] = static_cast<std::uint8_t>(alpha[x] +
                                                         ((255 - alpha[x]) * cover[x] + 127) / 255);
            }
        }
    }
    return touched;
}

// The mask within `area` as an image of `colour` with the mask's alpha.
QImage colouredMask(PixelGrid &mask, const QRect &area, const QColor &colour) {
    std::array<QRgb, 256> shade{};
    for (int a = 0; a < 256; ++a)
        shade[static_cast<std::size_t>(a)] =
            qRgba((colour.red() * a + 127) / 255, (colour.green() * a + 127) / 255,
                  (colour.blue() * a + 127) / 255, a);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::uint8_t *alpha = mask.row(y) + (area.left() - mask.rect.left());
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y - area.top()));
        for (int x = 0; x < area.width(); ++x)
            pixel[x] = shade[alpha[x]];
    }
    return image;
}

// Device pixels to a pixel, as the painter maps them: the screen's ratio
// on a screen, 1 in a picture of the chart rendered at its own size.
double pixelRatioOf(const QPainter &painter) {
    const double ratio = painter.deviceTransform().m11();
    return ratio > 0 ? ratio : 1;
}

bool byX(const QPointF &a, const QPointF &b) {
    return a.x() < b.x();
}

// The points of the line that paint what all of them paint: per device
// column, the first, the lowest, the highest and the last, in their order.
QPolygonF tracePoints(const QList<QPointF> &ordered, const PixelMapping &map, double ratio) {
    QPolygonF path;
    qsizetype start = 0;
    auto column = [&](qsizetype i) {
        return std::floor((ordered[i].x() * map.xScale + map.xOffset) * ratio);
    };
    auto flush = [&](qsizetype end) {
        qsizetype lowest = start, highest = start;
        for (qsizetype i = start; i < end; ++i) {
            lowest = ordered[i].y() < ordered[lowest].y() ? i : lowest;
            highest = ordered[i].y() > ordered[highest].y() ? i : highest;
        }
        std::array<qsizetype, 4> kept = {start, lowest, highest, end - 1};
        std::sort(kept.begin(), kept.end());
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (k == 0 || kept[k] != kept[k - 1])
                path.append(QPointF(ordered[kept[k]].x() * map.xScale + map.xOffset,
                                    ordered[kept[k]].y() * map.yScale + map.yOffset));
    };
    for (qsizetype i = 1; i <= ordered.size(); ++i)
        if (i == ordered.size() || column(i) != column(start)) {
            flush(i);
            start = i;
        }
    return path;
}

} // namespace

void drawMarker(QPainter &painter, const QPointF &c, int style, const QColor &colour) {
    const double r = kMarkerRadius;
    painter.setPen(QPen(colour, style == VAL_CROSS ? 2.0 : 1.0));
    painter.setBrush(colour);
    if (style == VAL_SOLID_SQUARE) {
        painter.drawRect(QRectF(c.x() - r + 0.5, c.y() - r + 0.5, 2 * r - 1, 2 * r - 1));
    } else if (style == VAL_SOLID_DIAMOND) {
        const QPointF corners[] = {
            {c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
        painter.drawPolygon(corners, 4);
    } else if (style == VAL_CROSS) {
        painter.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        painter.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
    } else {
        painter.drawEllipse(c, r, r);
    }
}

QPointF markerCentre(const PixelMapping &map, const QPointF &point, double pixelRatio) {
    const DeviceSnap snap(map, pixelRatio);
    return {snap.x(point.x()) / pixelRatio, snap.y(point.y()) / pixelRatio};
}

QRectF markerReach(const QPointF &centre) {
    const double r = kMarkerRadius + kMarkerMargin;
    return {centre.x() - r, centre.y() - r, 2 * r, 2 * r};
}

void paintMarkers(QPainter &painter, const QList<QPointF> &points, int style, const QColor &colour,
                  const PixelMapping &map, const QRectF &area) {
    const double ratio = pixelRatioOf(painter);
    const QRect target =
        QRectF(area.left() * ratio, area.top() * ratio, area.width() * ratio, area.height() * ratio)
            .toAlignedRect();
    if (target.isEmpty() || points.isEmpty())
        return;
    // Cells outside the area whose markers reach into it count too. A repaint
    // of new markers often finds no point of a series in its area.
    const int reach = stampReach(ratio);
    PixelGrid cells(target.adjusted(-reach, -reach, reach, reach));
    if (!markCells(cells, points, map, ratio))
        return;
    const Stamp stamp = stampOf(style, ratio);
    PixelGrid mask(target);
    const QRect touched = stampCells(mask, cells, stamp);
    if (touched.isEmpty())
        return;
    QImage layer = colouredMask(mask, touched, colour);
    layer.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(touched.left() / ratio, touched.top() / ratio), layer);
}

void paintJoined(QPainter &painter, const QList<QPointF> &points, const QColor &colour,
                 const PixelMapping &map) {
    QList<QPointF> ordered;
    ordered.reserve(points.size());
    for (const QPointF &p : points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            ordered.append(p);
    if (!std::is_sorted(ordered.begin(), ordered.end(), byX))
        std::stable_sort(ordered.begin(), ordered.end(), byX);
    const QPolygonF path = tracePoints(ordered, map, pixelRatioOf(painter));
    painter.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(path);
}

} // namespace kesto::platform
