// Keys pressed as the operator would: Enter in a text entry, Escape while a
// callback waits; and a page turned.
#include "eventloop_p.h"
#include "testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {

// sendEvent delivers at once rather than posting, so the widget has handled both press and release
// before this returns; with no modifiers, Enter arrives as a plain Return key.
void pressKey(QWidget *widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

} // namespace

int PressEnterForTesting(int panel, int control) {
    QWidget *widget = kesto::platform::controlWidget(panel, control);
    if (widget == nullptr)
        return KESTO_ERR_BAD_CONTROL;
    pressKey(widget, Qt::Key_Return);
    return 0;
}

// The timer belongs to the window, so it is dropped if the window goes first; the key is pressed
// only when an event loop runs the timer, and it goes to the window, not to a control.
int PressEscapeLaterForTesting(int panel, int milliseconds) {
    QWidget *window = kesto::platform::panelWindow(panel);
    if (window == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    QTimer::singleShot(milliseconds, window, [window] { pressKey(window, Qt::Key_Escape); });
    return 0;
}

// Index counts from 0; a control that is not a page widget gives KESTO_ERR_BAD_CONTROL, an index
// outside its pages KESTO_ERR_WRONG_KIND.
int TurnPageForTesting(int panel, int control, int index) {
    auto *pages = qobject_cast<QTabWidget *>(kesto::platform::controlWidget(panel, control));
    if (pages == nullptr)
        return KESTO_ERR_BAD_CONTROL;
    if (index < 0 || index >= pages->count())
        return KESTO_ERR_WRONG_KIND;
    pages->setCurrentIndex(index);
    return 0;
}
