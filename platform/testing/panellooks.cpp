// Inspectors of the panel's looks: how small its window can get, for checking
// that it fits the smallest supported screen, and a full paint, for
// measuring what showing the readings costs.
#include "eventloop_p.h"
#include "testing.h"

#include <QPixmap>
#include <QWidget>

using namespace kesto::platform;

void PanelMinimumSizeForTesting(int panel, int *width, int *height) {
    QWidget *window = panelWindow(panel);
    const QSize size = window == nullptr ? QSize(-1, -1) : window->minimumSizeHint();
    *width = size.width();
    *height = size.height();
}

bool PaintPanelForTesting(int panel) {
    QWidget *window = panelWindow(panel);
    return window != nullptr && !window->grab().isNull();
}
