// Seam: how small a panel's window can get, for checking that the panel
// fits the smallest screen the program supports.
#include "eventloop_p.h"
#include "testing.h"

#include <QWidget>

using namespace kesto::platform;

void PanelMinimumSizeForTesting(int panel, int *width, int *height) {
    QWidget *window = panelWindow(panel);
    const QSize size = window == nullptr ? QSize(-1, -1) : window->minimumSizeHint();
    *width = size.width();
    *height = size.height();
}
