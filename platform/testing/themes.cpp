// Themes applied to the whole application, and pictures of what the panel
// paints under them.
#include "chartwidget_p.h"
#include "eventloop_p.h"
#include "testing.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>

using namespace kesto::platform;

namespace {

ChartWidget *findChart(int panel, int control) {
    return chartIn(controlWidget(panel, control));
}

QColor colourOf(unsigned rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Qt hands a new application palette to the widgets only while its event
// loop runs (exec); tests run none, so the widgets are told here as the
// loop would tell them.
void applyToEveryWidget(const QPalette &palette) {
    // Setting the palette alone leaves existing widgets on their old colours here, so each one is
    // then sent the change event itself.
    QApplication::setPalette(palette);
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent changed(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(widget, &changed);
    }
}

} // namespace

ThemeForTesting DarkThemeForTesting() {
    return {0x353535, 0xeeeeee, 0x232323, 0xe6e6e6};
}

// Also the roles derived from them, as a style's dark palette sets them.
void SetThemeForTesting(const ThemeForTesting &theme) {
    // The constructor's arguments are, in order, window text, button, light, dark, mid, text,
    // bright text, base and window, so buttons share the window colour and the three shades are
    // that colour 1.5 times lighter, 2 times darker and 1.3 times darker.
    QPalette palette(colourOf(theme.windowText), colourOf(theme.window),
                     colourOf(theme.window).lighter(150), colourOf(theme.window).darker(200),
                     colourOf(theme.window).darker(130), colourOf(theme.text), QColor(Qt::white),
                     colourOf(theme.base), colourOf(theme.window));
    // Set explicitly so button labels use the window text colour.
    palette.setColor(QPalette::ButtonText, colourOf(theme.windowText));
    palette.setColor(QPalette::AlternateBase, colourOf(theme.base).lighter(120));
    palette.setColor(QPalette::PlaceholderText, colourOf(theme.text).darker(150));
    applyToEveryWidget(palette);
}

void ClearThemeForTesting() {
    // Going back to the style's own palette undoes every role the theme set.
    applyToEveryWidget(QApplication::style()->standardPalette());
}

PictureForTesting PaintChartForTesting(int panel, int control, int width, int height) {
    ChartWidget *chart = findChart(panel, control);
    PictureForTesting picture;
    // No chart at the given panel and control gives a picture with no pixels.
    if (chart == nullptr)
        return picture;
    // Resizing first means the chart lays itself out for the requested size before it is rendered.
    chart->resize(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows through wherever the chart paints nothing
    chart->render(&image);
    picture.width = width;
    picture.height = height;
    // Pixels are stored row by row, so pixel (x, y) is at index y * width + x, and the alpha byte
    // is masked off to leave 0xRRGGBB.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(image.pixel(x, y) & 0xffffffu);
    return picture;
}

bool ChartPixelForTesting(int panel, int control, double x, double y, int *px, int *py) {
    ChartWidget *chart = findChart(panel, control);
    if (chart == nullptr)
        return false;
    // Chart coordinates become widget pixels; toPoint rounds to the nearest whole pixel.
    const QPoint at = chart->pixelOf(QPointF(x, y)).toPoint();
    *px = at.x();
    *py = at.y();
    return true;
}

bool ChartFrameForTesting(int panel, int control, int edges[4]) {
    ChartWidget *chart = findChart(panel, control);
    if (chart == nullptr)
        return false;
    const QRect box = chart->frameBox().toRect();
    // QRect's right and bottom are inclusive, so a box 100 pixels wide starting at 10 reports
    // right as 109.
    edges[0] = box.left();
    edges[1] = box.top();
    edges[2] = box.right();
    edges[3] = box.bottom();
    return true;
}

std::vector<std::string> ChartTickLabelsForTesting(int panel, int control, bool xAxis) {
    std::vector<std::string> labels;
    if (ChartWidget *chart = findChart(panel, control))
        for (const QString &label : chart->tickLabels(xAxis))
            labels.push_back(label.toStdString());
    return labels;
}

unsigned LabelTextColourForTesting(int panel, int control) {
    QWidget *widget = controlWidget(panel, control);
    // A missing widget also gives 0, the same value as black text.
    return widget == nullptr ? 0 : widget->palette().color(QPalette::WindowText).rgb() & 0xffffffu;
}

bool SavePanelPictureForTesting(int panel, const std::string &path) {
    QWidget *window = panelWindow(panel);
    // False when the panel has no window or the PNG cannot be saved.
    return window != nullptr && window->grab().save(QString::fromStdString(path), "PNG");
}
