// Where a panel's window stands, kept within the screen; and folders shown
// in the desktop's file manager.
#include "eventloop_p.h"
#include "panel_seams_p.h"
#include "status_p.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace kesto::platform {
namespace {

// Tests run offscreen: there is no desktop to start a file manager on.
bool haveDesktop() {
    if (!haveApplication())
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// The screen that holds the most of `area`, else the one nearest to its
// centre, else the primary one.
QScreen *screenFor(const QRect &area) {
    QScreen *best = nullptr;
    long bestShare = 0;
    long bestDistance = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect overlap = screen->availableGeometry().intersected(area);
        const long share = overlap.isEmpty() ? 0 : long(overlap.width()) * overlap.height();
        const QPoint off = screen->availableGeometry().center() - area.center();
        const long distance = long(off.x()) * off.x() + long(off.y()) * off.y();
        if (best == nullptr || share > bestShare || (share == bestShare && distance < bestDistance))
            best = screen, bestShare = share, bestDistance = distance;
    }
    return best != nullptr ? best : QGuiApplication::primaryScreen();
}

// One side of the window: its length cut to the room, then its start moved
// so that it ends within the room and begins no earlier than the room does.
void fitSpan(int *start, int *length, int needed, int roomStart, int roomLength, int frame) {
    *length = std::max(std::min(*length, roomLength - frame), needed);
    *start = std::max(std::min(*start, roomStart + roomLength - frame - *length), roomStart);
}

} // namespace

// The frame the window system draws around the inside counts: a window
// placed at the area's bottom edge would otherwise lose its lower part.
void placeWithinScreen(QWidget *window, const QRect &wanted) {
    QScreen *screen = screenFor(wanted);
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    const int frameWidth = std::max(0, frame.width() - inside.width());
    const int frameHeight = std::max(0, frame.height() - inside.height());
    int left = wanted.x(), top = wanted.y(), width = wanted.width(), height = wanted.height();
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        fitSpan(&left, &width, needed.width(), room.x(), room.width(), frameWidth);
        fitSpan(&top, &height, needed.height(), room.y(), room.height(), frameHeight);
    }
    window->resize(width, height);
    window->move(left, top);
}

namespace seams {

int openFolderOnDesktop(const std::string &folder) {
    if (!haveDesktop())
        return failWith(KESTO_ERR_NO_DISPLAY, "there is no desktop to show " + folder + " on");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder))))
        return failWith(KESTO_ERR_FAIL, "no file manager could be started for " + folder);
    return 0;
}

constinit FolderOpener folderOpener = openFolderOnDesktop;

} // namespace seams
} // namespace kesto::platform

using namespace kesto::platform;

int OpenFolderOnDesktop(const char *folder) {
    if (folder == nullptr || *folder == '\0')
        return failWith(KESTO_ERR_ARG);
    return seams::folderOpener(folder);
}

int GetPanelPlace(int panel, int *left, int *top, int *width, int *height) {
    QWidget *window = panelWindow(panel);
    if (window == nullptr)
        return failWith(KESTO_ERR_BAD_HANDLE);
    *left = window->x();
    *top = window->y();
    *width = window->width();
    *height = window->height();
    return 0;
}

int SetPanelPlace(int panel, int left, int top, int width, int height) {
    QWidget *window = panelWindow(panel);
    if (window == nullptr)
        return failWith(KESTO_ERR_BAD_HANDLE);
    placeWithinScreen(window, QRect(left, top, width, height));
    return 0;
}
