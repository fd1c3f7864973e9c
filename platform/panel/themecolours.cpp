// Colours kept readable on light and dark themes.
#include "themecolours_p.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kesto::platform {
namespace {

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The warning text's colour on a light background; other backgrounds get
// the same red made readable on them.
const QColor kWarning(0xa4, 0x00, 0x00);

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background, double wanted) {
    if (contrastRatio(colour, background) >= wanted)
        return colour;
    // Toward white when white stands out more from the background than black.
    const bool lighter =
        contrastRatio(Qt::white, background) > contrastRatio(Qt::black, background);
    const QColor hsl = colour.toHsl();
    QColor best = colour;
    const float start = hsl.lightnessF();
    const float room = lighter ? 1 - start : -start;
    for (int step = 1; step <= 20; ++step) {
        const float lightness = start + room * static_cast<float>(step) / 20;
        best = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
        if (contrastRatio(best, background) >= wanted)
            break;
    }
    return best.toRgb();
}

QColor blend(const QColor &from, const QColor &to, double share) {
    auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

namespace {

void applyWarningTone(QWidget *widget) {
    QPalette palette = widget->palette();
    const QColor wanted = readableOn(kWarning, palette.color(QPalette::Window), kTextContrast);
    if (palette.color(QPalette::WindowText) == wanted)
        return; // also ends the palette change that setting it causes
    palette.setColor(QPalette::WindowText, wanted);
    widget->setPalette(palette);
}

// Reapplies the tone when the theme changes: the colour it replaces was
// chosen for the old background.
class ToneFollower : public QObject {
public:
    explicit ToneFollower(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::PaletteChange)
            applyWarningTone(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void followThemeTone(QWidget *widget) {
    if (widget->property("tone").toString() != QLatin1String("warning"))
        return;
    applyWarningTone(widget);
    new ToneFollower(widget);
}

} // namespace kesto::platform
