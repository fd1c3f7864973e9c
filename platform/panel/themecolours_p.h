// Internal to the platform layer: colours that follow the desktop's theme.
//
// The program names a few colours of its own (the chart's markers, a warning
// text); on a dark theme some of them would vanish into the background. These
// helpers keep such a colour's hue and move its lightness away from the
// background until the two can be told apart.
#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace kesto::platform {

// The WCAG contrast ratio of two colours, from 1 (the same) to 21.
double contrastRatio(const QColor &a, const QColor &b);

// Contrast wanted against the background: text, and marks such as markers.
constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3.0;

// `colour` unchanged when it stands out from `background` by `wanted`;
// otherwise the same hue made lighter on a dark background or darker on a
// light one, as little as needed (or as far as it goes).
QColor readableOn(const QColor &colour, const QColor &background, double wanted);

// `share` (0 to 1) of `to` mixed into `from`.
QColor blend(const QColor &from, const QColor &to, double share);

// Gives a label of the panel file with "tone" = "warning" a warning colour
// readable on its background, recomputed whenever the palette changes.
// Other widgets are left alone.
void followThemeTone(QWidget *widget);

} // namespace kesto::platform
